#pragma once

#include "hoja_estudio.h"
#include "lienzo.h"

#include "calculo/calculo.h"

class QPainter;

// The laser pages. Each paints one page on a painter already begun on the
// print job's device, laid out in that device's pixels.

// The page header; returns the canvas with the page's units.
Lienzo EncabezadoLasser(QPainter& pintor);
// The general-information page: the study's general fields and its three grids.
void ImprimeGeneralLasser(QPainter& pintor, const HojaEstudio& hoja);
// The results page, from its own copy of the record, with the study's fields.
void ImprimeLimitesLasser(QPainter& pintor, const HojaEstudio& hoja, TResultados resultados);
