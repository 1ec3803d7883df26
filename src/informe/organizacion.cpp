#include "organizacion.h"

QString NombreProducto() { return QStringLiteral("VANTRO v.w. 3.1"); }

QString NombreOrganizacion() { return QString::fromUtf8(NOMBRE_ORGANIZACION); }
