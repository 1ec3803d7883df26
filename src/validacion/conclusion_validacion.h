#pragma once

#include "calculo_validacion.h"

// The conclusion's lines: the two limits with their units, whether the
// quantification limit lies below the lowest added level, the diagnostics
// that failed, and that a limit must be confirmed at or near it; or the fault
// that stopped the calculation. An empty line separates its parts.
QStringList Conclusion(const Estudio& estudio, const CalculoValidacion& calculo);
