#include "ventana_hija.h"

#include "error_estandar.h"

#include <QCloseEvent>
#include <QMdiArea>

VentanaHija::VentanaHija(QWidget* padre)
    : QMdiSubWindow(padre)
{
    setAttribute(Qt::WA_DeleteOnClose);
    QFont fuente = font();
    fuente.setPixelSize(13);
    setFont(fuente);
}

void VentanaHija::FormCloseQuery(bool&) {}

void VentanaHija::FormClose() {}

bool VentanaHija::EsUltimaHija() const
{
    return mdiArea() && mdiArea()->subWindowList().size() == 1;
}

void VentanaHija::closeEvent(QCloseEvent* evento)
{
    bool puedeCerrar = true;
    CorreProtegido([&] { FormCloseQuery(puedeCerrar); });
    if (!puedeCerrar) {
        evento->ignore();
        return;
    }
    CorreProtegido([&] { FormClose(); });
    QMdiSubWindow::closeEvent(evento);
}
