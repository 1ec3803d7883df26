#include "error_aplicacion.h"

#include <utility>

ErrorAplicacion::ErrorAplicacion(QString texto)
    : texto_(std::move(texto)), utf8_(texto_.toUtf8())
{
}
