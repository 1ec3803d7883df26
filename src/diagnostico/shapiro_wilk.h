#pragma once

#include "prueba.h"

#include <vector>

struct PruebaNormalidad : Prueba {
    int n = 0;
    double p = 0; // probability of a W this small from normal data
};

// The Shapiro-Wilk W of the values (3 to 5000 of them), its p value and its
// critical value at 95 %; W below the critical value rejects normality.
PruebaNormalidad ShapiroWilk(std::vector<long double> valores);
