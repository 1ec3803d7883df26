#pragma once

#include "impresion/hoja_estudio.h"

// A study of `blancos` blanks and `niveles` levels of `replicas` replicates,
// its grids labelled as the data-entry window labels them. The date is empty;
// the units are "mg" (added) and "ppm" (recovered, the data grid's title).
HojaEstudio HojaDePrueba(int blancos, int niveles, int replicas);
