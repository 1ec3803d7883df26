#pragma once

#include <QString>

// The outcome of one test at 95 %: either why it was not applied, or its
// statistic, its critical value and whether the statistic lies beyond it.
struct Prueba {
    QString motivo; // empty when the test was applied
    double estadistico = 0;
    double critico = 0;
    bool significativa = false;

    bool Aplicada() const { return motivo.isEmpty(); }
};
