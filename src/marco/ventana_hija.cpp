#include "ventana_hija.h"

#include "error_estandar.h"

#include <QCloseEvent>
#include <QMdiArea>

#include <algorithm>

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

void VentanaHija::showEvent(QShowEvent* evento)
{
    QMdiSubWindow::showEvent(evento);
    // The frame places a child wider than its area at that moment (a study
    // named on the command line opens before the frame is maximized) partly
    // out of view to the left; it starts at the area's edge instead.
    if (x() < 0 || y() < 0)
        move(std::max(x(), 0), std::max(y(), 0));
}
