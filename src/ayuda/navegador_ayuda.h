#pragma once

#include <QTextBrowser>

class CatalogoAyuda;

// The page area of the help window. A page that is not in the folder is
// answered with a notice in the page area itself, and the keyword index is
// made from the catalogue, so every link shows something.
class NavegadorAyuda : public QTextBrowser {
    Q_OBJECT
public:
    NavegadorAyuda(const CatalogoAyuda& catalogo, QWidget* padre = nullptr);

    QVariant loadResource(int tipo, const QUrl& nombre) override;

private:
    const CatalogoAyuda& catalogo;
};
