#pragma once

#include "hoja_estudio.h"

#include "archivo/lector_w9b.h"

// The page's view of a study read from a file, as the data-entry window holds
// it once Abrir has filled a new window: the grids sized from what was read,
// the labels the new window and the reading put there, and the data rows
// labelled from the replicate counts (each converted, raising its conversion
// error). Its study carries those data labels too.
HojaEstudio HojaLeida(const EstudioLeido& leido);
