#pragma once

#include "app/ventana_hija.h"
#include "calculo/estudio.h"

#include <QPointer>

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class Rejilla;
class RastreadorFoco;

// The data-entry window: the open study lives in its edits and grids.
class TFinforma : public VentanaHija {
    Q_OBJECT
public:
    explicit TFinforma(QWidget* padre = nullptr);

    // Shows the window and gives it the focus, which opens page 0.
    void Muestra();

    // The study as the window holds it now.
    Estudio Captura() const;

    void FijaPmnudunet(bool activo);

    void FormCloseQuery(bool& puedeCerrar) override;
    void FormClose() override;

    // Controls, named as in the window's design.
    QTabWidget* Thojas = nullptr;
    QLineEdit* emetodo = nullptr;
    QLineEdit* eanalista = nullptr;
    QLineEdit* efecha = nullptr;
    QLineEdit* ecanad = nullptr;
    QLineEdit* erecupera = nullptr;
    QLineEdit* eblanco = nullptr;
    QPushButton* boton1 = nullptr;
    Rejilla* stgblanco = nullptr;
    QLineEdit* enivel = nullptr;
    QPushButton* bnivel = nullptr;
    Rejilla* stgnivel = nullptr;
    QPushButton* botonr = nullptr;
    Rejilla* stgdatos = nullptr;
    QMenu* pmenu = nullptr;
    QAction* pmnudunet = nullptr;

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void CreaPaginaGeneral(QWidget* pagina);
    void CreaPaginaBlancos(QWidget* pagina);
    void CreaPaginaNiveles(QWidget* pagina);
    void CreaPaginaDatos(QWidget* pagina);
    void ConectaTeclas(QLineEdit* edit, void (TFinforma::*manejador)(QChar));
    void FormCreate();

    void Entra(QWidget* control);
    void Sale(QWidget* control);

    void ThojasEnter();
    void MarcaModificado();
    void TeclaGeneral(QLineEdit* campo, QChar tecla, QWidget* siguiente);
    void emetodoKeyPress(QChar tecla);
    void eanalistaKeyPress(QChar tecla);
    void efechaKeyPress(QChar tecla);
    void ecanadKeyPress(QChar tecla);
    void erecuperaKeyPress(QChar tecla);
    void erecuperaExit();

    RastreadorFoco* rastreador = nullptr;
    bool notebookEntrado = false;
};

// The open data-entry window, or null when none is open.
extern QPointer<TFinforma> Finforma;
