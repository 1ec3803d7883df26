#include "texto_estudio.h"

#include "calculo/numeros.h"
#include "texto_resultados.h"
#include "una_linea.h"

#include <algorithm>

namespace {

QString Espacios(int n) { return QString(n, QChar(' ')); }

void AgregaBlancos(const Estudio& e, QStringList& lineas)
{
    lineas << Espacios(5) + QStringLiteral("Blancos");
    const int n = ConvierteEntero(e.blanco);
    for (int k = 1; k <= n; ++k)
        lineas << QString::number(k) + QStringLiteral(">>  ") + EnUnaLinea(e.Blanco(k));
}

void AgregaNiveles(const Estudio& e, QStringList& lineas)
{
    lineas << Espacios(20) + QStringLiteral("Valor") + Espacios(8) + QStringLiteral("Replicación ");
    const int niveles = ConvierteEntero(e.nivel);
    for (int i = 1; i <= niveles; ++i)
        lineas << QStringLiteral("Nivel ") + QString::number(i) + Espacios(9) + EnUnaLinea(e.ValorNivel(i))
                      + Espacios(14) + EnUnaLinea(e.ReplicasNivel(i));
}

void AgregaDatos(const Estudio& e, QStringList& lineas)
{
    // A replicate count can be retyped after the data grid was built. No grid
    // holds more rows than MaximoFilasDatos, and the calculation that follows
    // fails on the first row beyond the grid, so rows past that bound would
    // only be empty lines: stopping there keeps a huge count from hanging.
    const qint64 filas = std::min<qint64>(e.SumaReplicas(ConvierteEntero(e.nivel)), MaximoFilasDatos);
    lineas << Espacios(42) + EnUnaLinea(e.recupera);
    for (int r = 1; r <= filas; ++r)
        lineas << EnUnaLinea(e.EtiquetaDato(r)) + Espacios(12) + EnUnaLinea(e.Dato(r));
}

} // namespace

void AgregaInformeEstudio(const Estudio& e, QStringList& lineas)
{
    lineas << QString::fromUtf8(TituloInforme) << QStringLiteral("VARIABILIDAD: BLANCOS")
           << QStringLiteral("Información General") << QString()
           << QStringLiteral("Nombre del Método: ") + EnUnaLinea(e.metodo)
           << QStringLiteral("Nombre del Analista: ") + EnUnaLinea(e.analista)
           << QStringLiteral("Fecha: ") + EnUnaLinea(e.fecha)
           << QStringLiteral("Unidades de la cantidad adicionada: ") + EnUnaLinea(e.canad)
           << QStringLiteral("Unidades de la cantidad recuperada: ") + EnUnaLinea(e.recupera) << QString()
           << QStringLiteral("Información del blanco") << QString()
           << QStringLiteral("Número de determinaciones del blanco:") << EnUnaLinea(e.blanco) << QString();
    AgregaBlancos(e, lineas);
    lineas << QString() << QStringLiteral("Información de niveles") << QString()
           << QStringLiteral("Número de niveles de cantidad adicionada:") << EnUnaLinea(e.nivel) << QString();
    AgregaNiveles(e, lineas);
    lineas << QString();
    AgregaDatos(e, lineas);
}
