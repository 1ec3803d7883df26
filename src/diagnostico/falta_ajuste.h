#pragma once

#include "prueba.h"
#include "recta_centrada.h"

struct PruebaFaltaAjuste : Prueba {
    int glFaltaAjuste = 0; // distinct levels − 2
    int glErrorPuro = 0;   // replicates − distinct levels
};

// The lack-of-fit F test: the spread of the level means about the line
// against the spread of the replicates about their level means.
PruebaFaltaAjuste PruebaDeFaltaDeAjuste(const DatosCalibracion& datos,
                                        const std::optional<RectaCentrada>& recta);
