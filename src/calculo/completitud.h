#pragma once

#include "estudio.h"

#include <optional>

// The count at fault when the completeness check refuses a study.
enum class CuentaCaptura { Blancos, Niveles };

struct FaltaCaptura {
    const char* mensaje;
    CuentaCaptura cuenta;
};

// The completeness check that saving, deskjet printing and calculating run
// first: the two counts present and in range, and one levels column per level.
// Returns the first check that fails, or nothing. A count that is not a whole
// number raises the conversion error.
std::optional<FaltaCaptura> FaltaEnCaptura(const Estudio& estudio);
