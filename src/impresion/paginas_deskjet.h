#pragma once

#include "hoja_estudio.h"
#include "lienzo.h"

#include "calculo/calculo.h"

class QPainter;

// The deskjet pages: the laser pages' rules with a larger body font, a narrow
// left margin, the firm's name in the header and no signature lines.

// The page header; returns the canvas with the page's units.
Lienzo EncabezadoDeskjet(QPainter& pintor);
// The general-information page; its footer follows the data.
void ImprimeGeneralDeskjet(QPainter& pintor, const HojaEstudio& hoja);
// The results page, from its own copy of the record, with the study's fields.
void ImprimeLimitesDeskjet(QPainter& pintor, const HojaEstudio& hoja, TResultados resultados);
