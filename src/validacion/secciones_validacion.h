#pragma once

#include "calculo_validacion.h"
#include "maqueta.h"

// Lays out the seven sections of the validation document, from the general
// information to the signatures, down the pages of `maqueta`.
void ComponeSecciones(Maqueta& maqueta, const Estudio& estudio, const CalculoValidacion& calculo);
