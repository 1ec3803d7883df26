#include "rastreador_foco.h"

#include <QApplication>
#include <QWidget>

RastreadorFoco::RastreadorFoco(QWidget* ambito, QList<QWidget*> controles, Manejador alEntrar,
                               Manejador alSalir)
    : QObject(ambito), ambito(ambito), controles(std::move(controles)), alEntrar(std::move(alEntrar)),
      alSalir(std::move(alSalir))
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ahora) { FocoCambiado(ahora); });
}

QWidget* RastreadorFoco::ControlDe(QWidget* w) const
{
    for (; w && w != ambito; w = w->parentWidget()) {
        if (controles.contains(w))
            return w;
    }
    return nullptr;
}

// Runs a handler; the control that holds the window's focus afterwards is
// where the focus ended, even while a message box still keeps the window
// inactive.
QWidget* RastreadorFoco::Corre(const Manejador& manejador, QWidget* control)
{
    ocupado = true;
    manejador(control);
    ocupado = false;
    return ControlDe(ambito->focusWidget());
}

void RastreadorFoco::FocoCambiado(QWidget* ahora)
{
    QWidget* destino = ControlDe(ahora);
    if (ocupado || !destino || destino == activo)
        return;
    if (QWidget* anterior = activo) {
        destino = Corre(alSalir, anterior);
        if (!destino || destino == anterior) {
            activo = anterior;
            return;
        }
    }
    while (destino && destino != activo) {
        activo = destino;
        destino = Corre(alEntrar, destino);
    }
}
