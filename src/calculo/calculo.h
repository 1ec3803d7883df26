#pragma once

#include "estudio.h"

// The results of one calculation, in the order the consumers list them.
struct TResultados {
    double promedioBlancos = 0;
    double desvBlancos = 0;
    double pendiente = 0;
    double limSupPendiente = 0;
    double limInfPendiente = 0;
    double tPendiente = 0;
    double desvRegresion = 0;
    double coefVariacion = 0;
    double coefDeterminacion = 0;
    double limDeteccion = 0;
    double limCuantificacion = 0;
    double desvOrdenada = 0;
    double ordenada = 0;
    double limSupOrdenada = 0;
    double limInfOrdenada = 0;
};

// Computes every field of `resultados` from the study. A conversion or
// arithmetic fault raises ErrorAplicacion; fields written before it keep
// their new values.
void CalculaLimites(const Estudio& estudio, TResultados& resultados);
