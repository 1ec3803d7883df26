#pragma once

#include "hoja_estudio.h"

#include "calculo/calculo.h"

class QPainter;
class QPrinter;

// A page family: the resolution its layouts were drawn for and its two pages.
struct FamiliaPaginas {
    int puntosPorPulgada;
    void (*general)(QPainter& pintor, const HojaEstudio& hoja);
    void (*limites)(QPainter& pintor, const HojaEstudio& hoja, TResultados resultados);
};

extern const FamiliaPaginas FamiliaLasser;
extern const FamiliaPaginas FamiliaDeskjet;

enum class PaginaImpresa { General, Limites };

// Prints one page of a family as one job on `impresora`; the results page is
// calculated first, into `resultados`. Errors go on to the caller, with
// nothing printed.
void ImprimePagina(QPrinter& impresora, const FamiliaPaginas& familia, PaginaImpresa pagina, const HojaEstudio& hoja,
                   TResultados& resultados);
