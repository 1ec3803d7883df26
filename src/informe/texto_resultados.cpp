#include "texto_resultados.h"

#include "calculo/formato.h"
#include "una_linea.h"

namespace {

// The figures both texts show, in order; a null label is an empty line.
struct Cifra {
    const char* etiqueta;
    double TResultados::*campo;
};

constexpr Cifra cifras[] = {
    {"PROMEDIO ARITMÉTICO DE LOS BLANCOS", &TResultados::promedioBlancos},
    {"DESVIACIÓN ESTÁNDAR DE LOS BLANCOS", &TResultados::desvBlancos},
    {"PENDIENTE", &TResultados::pendiente},
    {"LÍMITE SUPERIOR DEL INTERVALO DE CONFIANZA", &TResultados::limSupPendiente},
    {"LÍMITE INFERIOR DEL INTERVALO DE CONFIANZA", &TResultados::limInfPendiente},
    {nullptr, nullptr},
    {"ORDENADA AL ORIGEN", &TResultados::ordenada},
    {"LÍMITE SUPERIOR DEL INTERVALO DE CONFIANZA DE ORDENADA AL ORIGEN", &TResultados::limSupOrdenada},
    {"LÍMITE INFERIOR DEL INTERVALO DE CONFIANZA DE ORDENADA AL ORIGEN", &TResultados::limInfOrdenada},
    {nullptr, nullptr},
    {"DESVIACIÓN ESTÁNDAR DE REGRESIÓN", &TResultados::desvRegresion},
    {"COEFICIENTE DE VARIACIÓN", &TResultados::coefVariacion},
    {"COEFICIENTE DE DETERMINACIÓN", &TResultados::coefDeterminacion},
};

constexpr char Deteccion[] = "LÍMITE DE DETECCIÓN";
constexpr char Cuantificacion[] = "LÍMITE DE CUANTIFICACIÓN";

QString Linea(const QString& etiqueta, double valor)
{
    return etiqueta + QStringLiteral(" = ") + FormatoResultado(valor);
}

QString Entrecomillado(const char* texto) { return QChar('"') + QString::fromUtf8(texto) + QChar('"'); }

QString Variabilidad(const char* separador)
{
    return QStringLiteral("VARIABILIDAD") + QString::fromLatin1(separador) + Entrecomillado("Blancos");
}

// The two texts differ in the spaces before the quoted word and in its case.
QString Limite(const char* limite, const char* separador, const char* blancos, double valor,
               const QString& unidades)
{
    const QString etiqueta = QString::fromUtf8(limite) + QString::fromLatin1(separador) + Entrecomillado(blancos);
    return Linea(etiqueta, valor) + QChar(' ') + EnUnaLinea(unidades);
}

void AgregaCifras(const TResultados& r, QStringList& lineas)
{
    for (const Cifra& c : cifras)
        lineas << (c.etiqueta ? Linea(QString::fromUtf8(c.etiqueta), r.*c.campo) : QString());
}

} // namespace

QStringList TextoResultados(const TResultados& r, const QString& unidades)
{
    QStringList lineas{QString(), Variabilidad(" ")};
    AgregaCifras(r, lineas);
    lineas << QString() << Limite(Deteccion, " ", "BLANCOS", r.limDeteccion, unidades)
           << Limite(Cuantificacion, " ", "BLANCOS", r.limCuantificacion, unidades) << QString();
    return lineas;
}

QStringList TextoInformeResultados(const TResultados& r, const QString& unidades)
{
    QStringList lineas{QString(), QString::fromUtf8(TituloInforme), Variabilidad("  "), QString()};
    AgregaCifras(r, lineas);
    lineas << QString() << QString() << Limite(Deteccion, "  ", "Blancos", r.limDeteccion, unidades)
           << Limite(Cuantificacion, " ", "Blancos", r.limCuantificacion, unidades);
    return lineas;
}
