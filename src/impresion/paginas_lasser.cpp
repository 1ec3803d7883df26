#include "paginas_lasser.h"

#include "pagina_general.h"
#include "pagina_limites.h"

#include "informe/organizacion.h"

namespace {

constexpr int CuerpoLasser = 10;
constexpr int MargenLasser = 45;

constexpr DisenoGeneral generalLasser{
    CuerpoLasser, "Información General", 7, "Variabilidad", MargenLasser, 8, MargenLasser, 10, 45, 55, 75,
};

constexpr LineaResultado resultadosLasser[] = {
    {"Promedio Aritmético de los Blancos = ", &TResultados::promedioBlancos, 13, false},
    {"Desviación Estándar de los Blancos = ", &TResultados::desvBlancos, 14, false},
    {"Pendiente = ", &TResultados::pendiente, 16, false},
    {"Límite Superior del Intervalo de Confianza = ", &TResultados::limSupPendiente, 17, false},
    {"Límite Inferior del Intervalo de Confianza = ", &TResultados::limInfPendiente, 18, false},
    {"Ordenada al Origen = ", &TResultados::ordenada, 20, false},
    {"Límite Superior del Intervalo de Confianza de la Ordenada al Origen = ", &TResultados::limSupOrdenada, 21,
     false},
    {"Límite Inferior del Intervalo de Confianza de la Ordenada al Origen = ", &TResultados::limInfOrdenada, 22,
     false},
    {"Desviación Estándar de Regresión = ", &TResultados::desvRegresion, 24, false},
    {"Coeficiente de Variación = ", &TResultados::coefVariacion, 25, false},
    {"Coeficiente de Determinación = ", &TResultados::coefDeterminacion, 26, false},
    {"Límite de Detección \"Blancos\" = ", &TResultados::limDeteccion, 28, true},
    {"Límite de Cuantificación \"Blancos\" = ", &TResultados::limCuantificacion, 29, true},
};

// Both laser pages close with the signature lines, the footer and the rule,
// on fixed lines whatever the study's counts.
void CierraPagina(Lienzo& lienzo)
{
    lienzo.Escribe(MargenLasser, 56, QStringLiteral("Realizó:_____________________________ "));
    lienzo.Escribe(225, 56, QStringLiteral("Revisó:_____________________________ "));
    DibujaPie(lienzo, 58, 59);
}

} // namespace

Lienzo EncabezadoLasser(QPainter& pintor)
{
    Lienzo lienzo(pintor);
    lienzo.Centra(2, NombreOrganizacion());
    lienzo.Centra(3, QStringLiteral("Control de Calidad"));
    lienzo.Centra(4, QStringLiteral("Límite de Detección y Cuantificación del Método"));
    lienzo.Regla(5 * qint64(lienzo.Unidades().L) + 21);
    return lienzo;
}

void ImprimeGeneralLasser(QPainter& pintor, const HojaEstudio& hoja)
{
    Lienzo lienzo = EncabezadoLasser(pintor);
    FijaFuente(pintor, CuerpoLasser);
    DibujaGeneral(lienzo, hoja, generalLasser);
    CierraPagina(lienzo);
}

void ImprimeLimitesLasser(QPainter& pintor, const HojaEstudio& hoja, TResultados resultados)
{
    Lienzo lienzo = EncabezadoLasser(pintor);
    FijaFuente(pintor, CuerpoLasser);
    const Estudio& e = hoja.estudio;
    DibujaResultados(lienzo, MargenLasser, resultadosLasser, resultados, e.canad);
    lienzo.Escribe(MargenLasser, 45, QStringLiteral("Nombre del método: ") + e.metodo);
    lienzo.Escribe(MargenLasser, 46, QStringLiteral("Nombre del Analista: ") + e.analista);
    lienzo.Escribe(MargenLasser, 47, QStringLiteral("Unidades de la cantidad adicionada: ") + e.canad);
    lienzo.Escribe(MargenLasser, 48, QStringLiteral("Unidades de la cantidad recuperada: ") + e.recupera);
    lienzo.Escribe(MargenLasser, 49, QStringLiteral("Fecha: ") + e.fecha);
    CierraPagina(lienzo);
}
