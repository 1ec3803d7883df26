#pragma once

#include "datos_calibracion.h"
#include "prueba.h"

struct PruebaCochran : Prueba {
    int niveles = 0;
    int replicas = 0;    // per level
    int nivelMayor = 0;  // 1-based level of the largest variance
};

// Cochran's C: the largest level variance as a fraction of their sum, for
// levels that all have the same number of replicates, two or more.
PruebaCochran PruebaDeCochran(const DatosCalibracion& datos);
