#pragma once

#include "hoja_estudio.h"

class TFinforma;

// The page's view of the study the window holds now.
HojaEstudio LeeHoja(const TFinforma& ventana);
