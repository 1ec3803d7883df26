#include "reenvio.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QWheelEvent>

void ReenviaMenuContextual(QAbstractScrollArea* vista, const QContextMenuEvent* evento)
{
    QWidget* destino = vista->viewport();
    QContextMenuEvent copia(evento->reason(), destino->mapFromGlobal(evento->globalPos()), evento->globalPos(),
                            evento->modifiers());
    QCoreApplication::sendEvent(destino, &copia);
}

void ReenviaRueda(QAbstractScrollArea* vista, const QWheelEvent* evento)
{
    QWidget* destino = vista->viewport();
    QWheelEvent copia(destino->mapFromGlobal(evento->globalPosition()), evento->globalPosition(),
                      evento->pixelDelta(), evento->angleDelta(), evento->buttons(), evento->modifiers(),
                      evento->phase(), evento->inverted());
    QCoreApplication::sendEvent(destino, &copia);
}
