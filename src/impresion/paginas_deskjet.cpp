#include "paginas_deskjet.h"

#include "pagina_general.h"
#include "pagina_limites.h"

namespace {

constexpr int Cuerpo = 11;
constexpr int Margen = 3;

constexpr DisenoGeneral general{
    Cuerpo, "INFORMACIÓN GENERAL", 10, "VARIABILIDAD", 2, 12, Margen, 15, 25, 25, 40,
};

constexpr LineaResultado resultadosDeskjet[] = {
    {"PROMEDIO ARITMÉTICO DE LOS BLANCOS = ", &TResultados::promedioBlancos, 13, false},
    {"DESVIACIÓN ESTÁNDAR DE LOS BLANCOS = ", &TResultados::desvBlancos, 14, false},
    {"PENDIENTE = ", &TResultados::pendiente, 16, false},
    {"LÍMITE SUPERIOR DEL INTERVALO DE CONFIANZA = ", &TResultados::limSupPendiente, 17, false},
    {"LÍMITE INFERIOR DEL INTERVALO DE CONFIANZA = ", &TResultados::limInfPendiente, 18, false},
    {"ORDENADA AL ORIGEN = ", &TResultados::ordenada, 20, false},
    {"LÍMITE SUPERIOR DEL INTERVALO DE CONFIANZA DE LA ORDENADA AL ORIGEN = ", &TResultados::limSupOrdenada, 21,
     false},
    {"LÍMITE INFERIOR DEL INTERVALO DE CONFIANZA DE LA ORDENADA AL ORIGEN = ", &TResultados::limInfOrdenada, 22,
     false},
    {"DESVIACIÓN ESTÁNDAR DE REGRESIÓN = ", &TResultados::desvRegresion, 24, false},
    {"COEFICIENTE DE VARIACIÓN = ", &TResultados::coefVariacion, 25, false},
    {"COEFICIENTE DE DETERMINACIÓN = ", &TResultados::coefDeterminacion, 26, false},
    {"LÍMITE DE DETECCIÓN \"Blancos\" = ", &TResultados::limDeteccion, 27, true},
    {"LÍMITE DE CUANTIFICACIÓN \"Blancos\" = ", &TResultados::limCuantificacion, 28, true},
};

} // namespace

Lienzo EncabezadoDeskjet(QPainter& pintor)
{
    Lienzo lienzo(pintor);
    lienzo.Centra(5, QStringLiteral("Quenvora"));
    lienzo.Centra(6, QStringLiteral("Control de Calidad"));
    lienzo.Centra(7, QStringLiteral("LÍMITE DE DETECCIÓN Y CUANTIFICACIÓN DEL MÉTODO"));
    lienzo.Regla(8 * qint64(lienzo.Unidades().L) + 21);
    return lienzo;
}

void ImprimeGeneralDeskjet(QPainter& pintor, const HojaEstudio& hoja)
{
    Lienzo lienzo = EncabezadoDeskjet(pintor);
    FijaFuente(pintor, Cuerpo);
    const CuentasGeneral cuentas = DibujaGeneral(lienzo, hoja, general);
    DibujaPie(lienzo, cuentas.n + cuentas.s + 38, cuentas.n + cuentas.s + 39);
}

void ImprimeLimitesDeskjet(QPainter& pintor, const HojaEstudio& hoja, TResultados resultados)
{
    Lienzo lienzo = EncabezadoDeskjet(pintor);
    FijaFuente(pintor, Cuerpo);
    const Estudio& e = hoja.estudio;
    DibujaResultados(lienzo, Margen, resultadosDeskjet, resultados, e.canad);
    lienzo.Escribe(Margen, 34, QStringLiteral("Nombre del método:"));
    lienzo.Escribe(Margen, 35, e.metodo);
    lienzo.Escribe(Margen, 36, QStringLiteral("Nombre del Analista:"));
    lienzo.Escribe(Margen, 37, e.analista);
    lienzo.Escribe(Margen, 38, QStringLiteral("Fecha:"));
    lienzo.Escribe(Margen, 39, e.fecha);
    DibujaPie(lienzo, 41, 43);
}
