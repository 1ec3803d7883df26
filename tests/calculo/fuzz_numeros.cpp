// The decimal and integer parsers accept exactly their grammar, checked here
// with expressions of their own. An accepted text, formatted as a result and
// read again, stays within the format's six significant digits and formats
// to the same text. The first byte picks the decimal separator.
#include "calculo/formato.h"
#include "calculo/numeros.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

void Exige(bool condicion)
{
    if (!condicion)
        std::abort();
}

bool EnGramatica(const QString& texto, const QString& patron)
{
    return QRegularExpression(QStringLiteral("\\A(?:%1)\\z").arg(patron)).match(texto).hasMatch();
}

QString PatronDecimal()
{
    const QString s = QRegularExpression::escape(SeparadorDecimal());
    return QStringLiteral(" *[+-]?(?:[0-9]+(?:%1[0-9]*)?|%1[0-9]+)(?:[eE][+-]?[0-9]+)? *").arg(s);
}

// The power of ten of the first non-zero digit of a text in the decimal
// grammar, saturated far beyond any floating type's range.
long long OrdenDeMagnitud(const QString& texto)
{
    static const QRegularExpression partes(QStringLiteral("([0-9]*)(?:[^0-9eE]([0-9]*))?(?:[eE]([+-]?)([0-9]+))?"));
    const QRegularExpressionMatch m = partes.match(texto.trimmed().remove(QRegularExpression("^[+-]")));
    const QString entera = m.captured(1), fraccion = m.captured(2);
    long long exponente = 0;
    for (QChar d : m.captured(4))
        exponente = std::min(exponente * 10 + d.digitValue(), 1LL << 40);
    if (m.captured(3) == QStringLiteral("-"))
        exponente = -exponente;
    const qsizetype primera = (entera + fraccion).indexOf(QRegularExpression("[1-9]"));
    if (primera < 0)
        return -(1LL << 41); // zero
    return exponente + entera.size() - 1 - primera;
}

// The significant digits of a formatted result: "-1.5E-7" has two.
qsizetype CifrasSignificativas(QString resultado)
{
    resultado = resultado.section(QChar('E'), 0, 0).remove(QRegularExpression("[^0-9]"));
    return resultado.remove(QRegularExpression("^0+")).size();
}

void CompruebaResultado(long double leido)
{
    const double valor = double(leido);
    if (std::isinf(valor))
        return; // beyond a double: the format writes INF, which no field takes
    const QString resultado = FormatoResultado(valor);
    Exige(CifrasSignificativas(resultado) <= 6);
    const std::optional<long double> releido = LeeDecimal(resultado);
    Exige(releido.has_value());
    Exige(FormatoResultado(double(*releido)) == resultado);
    if (valor == 0) {
        Exige(*releido == 0);
        return;
    }
    // Half a unit of the sixth digit, judged on the value or on its rounding
    // up to the next power of ten.
    const long double unidad = std::pow(10.0L, std::floor(std::log10(std::fabs((long double)valor))) - 5);
    Exige(std::fabs(*releido - (long double)valor) <= unidad * 0.5L * (1 + 1e-12L));
}

void CompruebaDecimal(const QString& texto)
{
    const std::optional<long double> leido = LeeDecimal(texto);
    const bool enGramatica = EnGramatica(texto, PatronDecimal());
    if (!leido) {
        // Only a value beyond the extended type's range may be refused.
        Exige(!enGramatica || OrdenDeMagnitud(texto) >= 4932);
        return;
    }
    Exige(enGramatica && OrdenDeMagnitud(texto) <= 4932);
    CompruebaResultado(*leido);
}

// The magnitude of a digit string within 32 bits, compared as text.
bool CabeEnEntero(const QString& texto)
{
    const bool negativo = texto.contains(QChar('-'));
    const QString sinCeros = texto.trimmed().remove(QRegularExpression("^[+-]?0*"));
    const QString limite = negativo ? QStringLiteral("2147483648") : QStringLiteral("2147483647");
    return sinCeros.size() < limite.size() || (sinCeros.size() == limite.size() && sinCeros <= limite);
}

void CompruebaEntero(const QString& texto)
{
    const std::optional<int> leido = LeeEntero(texto);
    const bool valido = EnGramatica(texto, QStringLiteral(" *[+-]?[0-9]+")) && CabeEnEntero(texto);
    Exige(leido.has_value() == valido);
    if (!leido)
        return;
    Exige(LeeEntero(QString::number(*leido)) == leido);
    Exige(QString::number(*leido).toLongLong() == texto.trimmed().toLongLong());
    CompruebaResultado(*leido);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    if (tamano == 0)
        return 0;
    QLocale::setDefault(datos[0] % 2 ? QLocale(QLocale::Spanish, QLocale::Spain) : QLocale(QLocale::English));
    const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(datos) + 1, qsizetype(tamano - 1));
    CompruebaDecimal(texto);
    CompruebaEntero(texto);
    return 0;
}
