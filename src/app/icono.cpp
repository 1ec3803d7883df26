#include "icono.h"

#include <QApplication>
#include <QIcon>

void InstalaIconoAplicacion()
{
    // The same drawing the desktop launcher installs into the icon theme.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/limites-blancos.svg")));
}
