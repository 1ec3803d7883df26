#include "pagina_general.h"

#include "hoja_estudio.h"
#include "lienzo.h"

#include "calculo/numeros.h"

namespace {

// A block of grid cells drawn column by column, each column from its row 0
// down; columns and rows that start beyond the page are left out.
void DibujaBloque(Lienzo& lienzo, const CeldasRejilla& celdas, qint64 columnas, qint64 filas, int margen, int paso,
                  qint64 linea)
{
    for (qint64 c = 0; c < columnas && lienzo.ColumnaEnPagina(margen + paso * c); ++c)
        for (qint64 r = 0; r < filas && lienzo.LineaEnPagina(linea + r); ++r)
            lienzo.Escribe(margen + paso * c, linea + r, celdas.Celda(c, r));
}

} // namespace

CuentasGeneral DibujaGeneral(Lienzo& lienzo, const HojaEstudio& hoja, const DisenoGeneral& d)
{
    const Estudio& e = hoja.estudio;
    lienzo.Centra(d.lineaTitulo, QString::fromUtf8(d.titulo));
    lienzo.Escribe(d.columnaVariabilidad, d.lineaVariabilidad, QString::fromUtf8(d.variabilidad));
    lienzo.Escribe(d.columnaVariabilidad, d.lineaVariabilidad + 1, QStringLiteral("Blancos"));

    const qint64 campos = d.lineaCampos;
    lienzo.Escribe(d.margen, campos, QStringLiteral("Nombre del método: ") + e.metodo);
    lienzo.Escribe(d.margen, campos + 1, QStringLiteral("Nombre del Analista: ") + e.analista);
    lienzo.Escribe(d.margen, campos + 2, QStringLiteral("Fecha: ") + e.fecha);
    lienzo.Escribe(d.margen, campos + 3, QStringLiteral("Unidades de la cantidad adicionada: ") + e.canad);
    lienzo.Escribe(d.margen, campos + 4, QStringLiteral("Unidades de la cantidad recuperada: ") + e.recupera);

    lienzo.Escribe(d.margen, campos + 6, QStringLiteral("Número de determinaciones del blanco:"));
    lienzo.Escribe(d.margen, campos + 7, e.blanco);
    const qint64 n = ConvierteEntero(e.blanco);
    DibujaBloque(lienzo, hoja.stgblanco, 2, n + 1, d.margen, d.pasoBlancos, campos + 9);

    lienzo.Escribe(d.margen, campos + n + 12, QStringLiteral("Número de niveles de cantidad adicionada:"));
    lienzo.Escribe(d.margen, campos + n + 13, e.nivel);
    const qint64 m = ConvierteEntero(e.nivel);
    DibujaBloque(lienzo, hoja.stgnivel, m + 1, 3, d.margen, d.pasoNiveles, campos + n + 15);

    qint64 s = 0;
    for (qint64 k = 1; k <= m; ++k)
        s += ConvierteEntero(hoja.stgnivel.Celda(k, 2));
    DibujaBloque(lienzo, hoja.stgdatos, 2, s + 1, d.margen, d.pasoDatos, campos + n + 20);
    return {n, s};
}
