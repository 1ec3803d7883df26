#pragma once

#include "marco/disponibilidad.h"
#include "marco/ventana_hija.h"

#include <QStringList>

class Memo;

// A child window whose only control is a memo filling it, written once with
// lines of text. When it closes as the last child it applies its own row of
// command availability.
class VentanaTexto : public VentanaHija {
    Q_OBJECT
public:
    VentanaTexto(const QString& titulo, QSize tamano, const char* nombreMemo, Disponibilidad::Momento filaCierre,
                 QWidget* padre);

    virtual void AgregaLineas(const QStringList& lineas);

    void FormClose() override;

protected:
    Memo* const texto;

private:
    const Disponibilidad::Momento filaCierre;
};
