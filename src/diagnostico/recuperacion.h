#pragma once

#include "datos_calibracion.h"

#include <QString>
#include <vector>

// The mean recovery of one level, 100·recovered ÷ added averaged over its
// replicates, with its two-sided 95 % Student t interval when the level has
// two or more replicates.
struct RecuperacionNivel {
    double cantidad = 0;
    int replicas = 0;
    QString motivo; // why there is no mean; empty when there is one
    double media = 0;
    bool conIntervalo = false;
    double inferior = 0;
    double superior = 0;
};

std::vector<RecuperacionNivel> RecuperacionPorNivel(const DatosCalibracion& datos);
