#pragma once

#include "prueba.h"

#include <vector>

struct PruebaGrubbs : Prueba {
    int blancos = 0;
    int blancoExtremo = 0; // 1-based, the blank farthest from the mean
};

// Grubbs' two-sided test for one outlying blank.
PruebaGrubbs PruebaDeGrubbs(const std::vector<long double>& blancos);
