#pragma once

#include "calculo/calculo.h"

class QMdiArea;
class TDiagnostico;
class TGraficaCalibracion;

// Each opens a new child window of `area` with a snapshot of the study, shown
// and active. The numbers are worked out first, so a study text that is not a
// number raises its conversion error and opens nothing.
// `resultados` are the study's limits, freshly calculated.
TGraficaCalibracion* AbreGraficaCalibracion(QMdiArea* area, const Estudio& estudio, const TResultados& resultados);
TDiagnostico* AbreDiagnostico(QMdiArea* area, const Estudio& estudio);
