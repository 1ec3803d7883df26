#pragma once

#include "calculo/estudio.h"

#include <QStringList>

// Appends the study part of the report to `lineas`, one line at a time, the
// study's texts copied as they stand, each kept on its line (EnUnaLinea). A
// count that does not convert raises ErrorAplicacion and leaves the lines
// written before it in `lineas`.
void AgregaInformeEstudio(const Estudio& estudio, QStringList& lineas);
