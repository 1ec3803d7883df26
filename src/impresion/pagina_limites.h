#pragma once

#include "calculo/calculo.h"

#include <QString>
#include <QtGlobal>
#include <span>

class Lienzo;

// One result of the results page: its label, the field it shows and its line.
// The two limits carry the units of the added quantity after their value.
struct LineaResultado {
    const char* etiqueta;
    double TResultados::*campo;
    qint64 linea;
    bool conUnidades;
};

// The results page's title and its results at column `columna`, each value
// in the results number format directly after its label.
void DibujaResultados(Lienzo& lienzo, int columna, std::span<const LineaResultado> lineas,
                      const TResultados& resultados, const QString& unidades);
