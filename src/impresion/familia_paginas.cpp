#include "familia_paginas.h"

#include "paginas_deskjet.h"
#include "paginas_lasser.h"
#include "trabajo_impresion.h"

const FamiliaPaginas FamiliaLasser{PuntosPorPulgadaLasser, ImprimeGeneralLasser, ImprimeLimitesLasser};
const FamiliaPaginas FamiliaDeskjet{PuntosPorPulgadaDeskjet, ImprimeGeneralDeskjet, ImprimeLimitesDeskjet};

void ImprimePagina(QPrinter& impresora, const FamiliaPaginas& familia, PaginaImpresa pagina, const HojaEstudio& hoja,
                   TResultados& resultados)
{
    if (pagina == PaginaImpresa::General) {
        ImprimeTrabajo(impresora, familia.puntosPorPulgada, [&](QPainter& pintor) { familia.general(pintor, hoja); });
        return;
    }
    CalculaLimites(hoja.estudio, resultados);
    ImprimeTrabajo(impresora, familia.puntosPorPulgada,
                   [&](QPainter& pintor) { familia.limites(pintor, hoja, resultados); });
}
