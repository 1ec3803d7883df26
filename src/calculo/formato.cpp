#include "formato.h"

#include "numeros.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int Cifras = 6;

// A magnitude rounded to six significant digits: digitos × 10^(exponente − 5).
struct Redondeo {
    long digitos;  // 100000 to 999999
    int exponente; // of the first digit
};

// The rounding is decided on the exact decimal value of the double. That
// value never has more than 767 significant digits, so writing that many
// rounds nothing away, and the seventh digit alone tells whether the part
// beyond the sixth is half a unit or more. Writing fewer digits could round a
// value just below a half (…4999…) up to one that looks like a half.
Redondeo RedondeaSeisCifras(double magnitud)
{
    constexpr int Decimales = 766;
    char texto[Decimales + 16];
    const std::to_chars_result fin = std::to_chars(
        texto, texto + sizeof texto, magnitud, std::chars_format::scientific, Decimales);
    *fin.ptr = '\0';
    long digitos = texto[0] - '0';
    for (int i = 2; i <= Cifras; ++i)
        digitos = digitos * 10 + (texto[i] - '0');
    int exponente = std::atoi(texto + Decimales + 3);
    if (texto[Cifras + 1] >= '5' && ++digitos == 1000000) {
        digitos = 100000;
        ++exponente;
    }
    return {digitos, exponente};
}

QString SinCerosFinales(QString cifras)
{
    while (cifras.endsWith(QChar('0')))
        cifras.chop(1);
    return cifras;
}

// Integer digits (a single 0 below 1), then the fraction up to its last
// non-zero digit.
QString Plana(const Redondeo& r)
{
    const QString cifras = QString::number(r.digitos);
    if (r.exponente < 0)
        return QStringLiteral("0") + SeparadorDecimal() + QString(-r.exponente - 1, QChar('0'))
            + SinCerosFinales(cifras);
    const QString fraccion = SinCerosFinales(cifras.mid(r.exponente + 1));
    const QString entera = cifras.left(r.exponente + 1);
    return fraccion.isEmpty() ? entera : entera + SeparadorDecimal() + fraccion;
}

QString Cientifica(const Redondeo& r)
{
    const QString cifras = SinCerosFinales(QString::number(r.digitos));
    QString texto = cifras.left(1);
    if (cifras.size() > 1)
        texto += SeparadorDecimal() + cifras.mid(1);
    return texto + QStringLiteral("E") + QString::number(r.exponente);
}

} // namespace

QString FormatoResultado(double valor)
{
    if (std::isnan(valor))
        return QStringLiteral("NAN");
    if (std::isinf(valor))
        return valor < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (valor == 0)
        return QStringLiteral("0");
    const Redondeo r = RedondeaSeisCifras(std::fabs(valor));
    // Plain from 0.0001 up to below 1 000 000, judged on the rounded value.
    const QString texto = r.exponente >= -4 && r.exponente <= 5 ? Plana(r) : Cientifica(r);
    return valor < 0 ? QStringLiteral("-") + texto : texto;
}
