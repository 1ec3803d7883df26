#include "numeros.h"

#include "error_aplicacion.h"

#include <QLocale>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

QChar SeparadorDecimal()
{
    const QString punto = QLocale().decimalPoint();
    return punto.isEmpty() ? QChar('.') : punto.front();
}

namespace {

bool EsDigito(QChar c) { return c >= QChar('0') && c <= QChar('9'); }

// Walks a text one grammar element at a time.
class Cursor {
public:
    explicit Cursor(const QString& texto)
        : t(texto)
    {
    }

    bool AlFinal() const { return i == t.size(); }
    void SaltaEspacios()
    {
        while (Toma(QChar(' ')))
            ;
    }
    bool Toma(QChar c)
    {
        if (i == t.size() || t[i] != c)
            return false;
        ++i;
        return true;
    }
    // Whether the text is negative; a sign is optional.
    bool TomaSigno() { return !Toma(QChar('+')) && Toma(QChar('-')); }
    // The next digit's value, or -1 when the next character is not a digit.
    int TomaDigito()
    {
        if (i == t.size() || !EsDigito(t[i]))
            return -1;
        return t[i++].unicode() - '0';
    }

private:
    const QString& t;
    qsizetype i = 0;
};

// What decides a decimal text's value: its first significant digits as an
// integer and the power of ten that scales them.
struct PartesDecimal {
    bool negativo = false;
    std::uint64_t cifras = 0;
    int significativas = 0;
    bool truncada = false; // more significant digits than `cifras` can hold exactly
    long long escala = 0;
};

// 19 decimal digits always fit the 64-bit significand of long double.
constexpr int CifrasExactas = 19;
// An exponent beyond this gives no exact value; the C library decides it.
constexpr long long ExponenteTope = 1'000'000'000;

// Digits of the mantissa; returns how many there were.
long long LeeCifras(Cursor& cursor, PartesDecimal& p, bool fraccion)
{
    long long cuantas = 0;
    for (int d; (d = cursor.TomaDigito()) >= 0; ++cuantas) {
        if (fraccion)
            --p.escala;
        if (p.cifras == 0 && d == 0)
            continue;
        if (p.significativas == CifrasExactas) {
            p.truncada = true;
            continue;
        }
        p.cifras = p.cifras * 10 + std::uint64_t(d);
        ++p.significativas;
    }
    return cuantas;
}

// The exponent's digits, saturated; false when there are none.
bool LeeExponente(Cursor& cursor, PartesDecimal& p)
{
    const bool negativo = cursor.TomaSigno();
    long long exponente = 0;
    int d = cursor.TomaDigito();
    if (d < 0)
        return false;
    for (; d >= 0; d = cursor.TomaDigito())
        exponente = std::min(exponente * 10 + d, ExponenteTope);
    p.escala += negativo ? -exponente : exponente;
    return true;
}

// Checks the decimal syntax: optional spaces, an optional sign, digits with
// at most one separator, an optional exponent, optional spaces.
std::optional<PartesDecimal> AnalizaDecimal(const QString& texto, QChar separador)
{
    Cursor cursor(texto);
    PartesDecimal p;
    cursor.SaltaEspacios();
    p.negativo = cursor.TomaSigno();
    long long cifras = LeeCifras(cursor, p, false);
    if (cursor.Toma(separador))
        cifras += LeeCifras(cursor, p, true);
    if (cifras == 0)
        return std::nullopt;
    if ((cursor.Toma(QChar('E')) || cursor.Toma(QChar('e'))) && !LeeExponente(cursor, p))
        return std::nullopt;
    cursor.SaltaEspacios();
    if (!cursor.AlFinal())
        return std::nullopt;
    return p;
}

// The value when one correctly rounded operation gives it: the digits and the
// power of ten are both exact in long double, so their product or quotient is
// rounded once, exactly as the C library rounds the whole text.
std::optional<long double> ValorExacto(const PartesDecimal& p)
{
    static constexpr long double Potencias[] = {
        1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
        1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
        1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, // 5^27 < 2^64: the last exact power
    };
    constexpr long long mayor = std::size(Potencias) - 1;
    if (p.cifras == 0)
        return p.negativo ? -0.0L : 0.0L;
    if (p.truncada || p.escala < -mayor || p.escala > mayor)
        return std::nullopt;
    const long double cifras = p.cifras;
    const long double valor = p.escala < 0 ? cifras / Potencias[-p.escala] : cifras * Potencias[p.escala];
    return p.negativo ? -valor : valor;
}

// Any other text the C library reads, in its own locale's form: a point for
// the separator and no spaces (the syntax allows them only at the ends).
long double LeeEnLocaleC(const QString& texto, QChar separador)
{
    static const locale_t LocaleC = newlocale(LC_ALL_MASK, "C", locale_t(0));
    std::string c;
    for (QChar ch : texto) {
        if (ch != QChar(' '))
            c += ch == separador ? '.' : char(ch.unicode());
    }
    return strtold_l(c.c_str(), nullptr, LocaleC);
}

} // namespace

std::optional<long double> LeeDecimal(const QString& texto, QChar separador)
{
    const std::optional<PartesDecimal> partes = AnalizaDecimal(texto, separador);
    if (!partes)
        return std::nullopt;
    const std::optional<long double> exacto = ValorExacto(*partes);
    const long double valor = exacto ? *exacto : LeeEnLocaleC(texto, separador);
    if (std::isinf(valor))
        return std::nullopt;
    return valor;
}

std::optional<long double> LeeDecimal(const QString& texto) { return LeeDecimal(texto, SeparadorDecimal()); }

long double ConvierteDecimal(const QString& texto, QChar separador)
{
    if (const std::optional<long double> valor = LeeDecimal(texto, separador))
        return *valor;
    throw ErrorAplicacion(QStringLiteral("'%1' is not a valid floating point value").arg(texto));
}

long double ConvierteDecimal(const QString& texto) { return ConvierteDecimal(texto, SeparadorDecimal()); }

std::optional<int> LeeEntero(const QString& texto)
{
    Cursor cursor(texto);
    cursor.SaltaEspacios();
    const bool negativo = cursor.TomaSigno();
    constexpr long long tope = std::numeric_limits<int>::max() + 1LL;
    long long valor = 0;
    int d = cursor.TomaDigito();
    if (d < 0)
        return std::nullopt;
    for (; d >= 0; d = cursor.TomaDigito()) {
        valor = valor * 10 + d;
        if (valor > tope)
            return std::nullopt;
    }
    if (!cursor.AlFinal())
        return std::nullopt;
    if (negativo)
        valor = -valor;
    if (valor > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(valor);
}

int ConvierteEntero(const QString& texto)
{
    if (const std::optional<int> valor = LeeEntero(texto))
        return *valor;
    throw ErrorAplicacion(QStringLiteral("'%1' is not a valid integer value").arg(texto));
}
