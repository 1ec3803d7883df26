#pragma once

#include "calculo/calculo.h"

#include <QString>
#include <QStringList>

// The report's title, shared by its study part and its results part.
inline constexpr char TituloInforme[] = "LÍMITE DE DETECCIÓN Y CUANTIFICACIÓN DEL MÉTODO";

// The 19 lines of the results window. `unidades` follows the two limits.
QStringList TextoResultados(const TResultados& resultados, const QString& unidades);

// The results part of the report, its last 21 lines.
QStringList TextoInformeResultados(const TResultados& resultados, const QString& unidades);
