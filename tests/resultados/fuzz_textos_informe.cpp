// The report and the results texts composed from any study the data-entry
// window can hold (both counts from 2 to 10, any other text) keep their
// layout: the number of lines the counts give, every fixed line in its
// place, no line break inside a line, and every figure one the number format
// writes. Input: the study's texts separated by CR, as a study file's lines
// are; after the seven single texts, one line for each grid with its cells
// separated by ';' (blanks, level values, replicate counts, data labels,
// data, hidden data). The first byte picks the decimal separator.
#include "calculo/calculo.h"
#include "calculo/error_aplicacion.h"
#include "calculo/numeros.h"
#include "informe/texto_estudio.h"
#include "informe/texto_resultados.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

void Exige(bool condicion)
{
    if (!condicion)
        std::abort();
}

Estudio EstudioDe(const QString& texto)
{
    QStringList t = texto.split(QChar('\r'));
    while (t.size() < 13)
        t << QString();
    const auto celdas = [&](int i) { return t[i].split(QChar(';')); };
    return {t[0], t[1], t[2], t[3], t[4], t[5], t[6],
            celdas(7), celdas(8), celdas(9), celdas(10), celdas(11), celdas(12)};
}

bool SinSaltos(const QStringList& lineas)
{
    static const QRegularExpression salto(QStringLiteral("[\\n\\r\\x{2028}\\x{2029}]"));
    return std::none_of(lineas.begin(), lineas.end(), [](const QString& l) { return l.contains(salto); });
}

// The study part: fixed lines where the counts put them, each row with its
// own prefix.
void CompruebaEstudio(const Estudio& e, const QStringList& l)
{
    const int blancos = ConvierteEntero(e.blanco), niveles = ConvierteEntero(e.nivel);
    const qint64 filas = std::clamp<qint64>(e.SumaReplicas(niveles), 0, MaximoFilasDatos);
    Exige(l.size() == 25 + blancos + niveles + filas);
    Exige(l[0] == QString::fromUtf8(TituloInforme) && l[4].startsWith(QStringLiteral("Nombre del Método: "))
          && l[15] == QStringLiteral("     Blancos"));
    for (int k = 1; k <= blancos; ++k)
        Exige(l[15 + k].startsWith(QString::number(k) + QStringLiteral(">>  ")));
    const int inicioNiveles = 22 + blancos;
    Exige(l[inicioNiveles - 5] == QStringLiteral("Información de niveles") && l[inicioNiveles - 2] == e.nivel);
    for (int i = 1; i <= niveles; ++i)
        Exige(l[inicioNiveles + i].startsWith(QStringLiteral("Nivel %1 ").arg(i)));
    Exige(l[inicioNiveles + niveles + 1].isEmpty());
    Exige(l[inicioNiveles + niveles + 2].startsWith(QString(42, QChar(' '))));
    Exige(SinSaltos(l));
}

// A figure line is a label of letters, quotes and spaces, " = " and a
// formatted number; only the two limits go on, with their units.
void CompruebaCifras(const QStringList& lineas, qsizetype cuenta)
{
    static const QRegularExpression linea(QStringLiteral("\\A([A-Za-zÁÉÍÓÚ\" ]+) = (\\S+)(.*)\\z"));
    Exige(lineas.size() == cuenta && SinSaltos(lineas));
    for (const QString& l : lineas) {
        if (l.isEmpty() || l == QString::fromUtf8(TituloInforme) || l.startsWith(QStringLiteral("VARIABILIDAD ")))
            continue;
        const QRegularExpressionMatch m = linea.match(l);
        Exige(m.hasMatch());
        const QString numero = m.captured(2);
        Exige(LeeDecimal(numero).has_value() || numero == QStringLiteral("NAN")
              || numero.endsWith(QStringLiteral("INF")));
        Exige(m.captured(3).isEmpty()
              || (m.captured(1).startsWith(QStringLiteral("LÍMITE DE ")) && m.captured(3).startsWith(QChar(' '))));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    if (tamano == 0)
        return 0;
    QLocale::setDefault(datos[0] % 2 ? QLocale(QLocale::Spanish, QLocale::Spain) : QLocale(QLocale::English));
    const Estudio e = EstudioDe(QString::fromUtf8(reinterpret_cast<const char*>(datos) + 1, qsizetype(tamano - 1)));
    const std::optional<int> blancos = LeeEntero(e.blanco), niveles = LeeEntero(e.nivel);
    if (!blancos || !niveles || !CuentaEnRango(*blancos) || !CuentaEnRango(*niveles))
        return 0;
    try {
        QStringList lineas;
        AgregaInformeEstudio(e, lineas);
        CompruebaEstudio(e, lineas);
        TResultados r;
        CalculaLimites(e, r);
        CompruebaCifras(TextoResultados(r, e.canad), 19);
        CompruebaCifras(TextoInformeResultados(r, e.canad), 21);
    } catch (const ErrorAplicacion&) {
    }
    return 0;
}
