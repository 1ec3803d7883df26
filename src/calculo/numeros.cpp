#include "numeros.h"

#include "error_aplicacion.h"

#include <QLocale>
#include <clocale>
#include <cmath>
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

qsizetype SaltaEspacios(const QString& t, qsizetype i)
{
    while (i < t.size() && t[i] == QChar(' '))
        ++i;
    return i;
}

qsizetype SaltaDigitos(const QString& t, qsizetype i, std::string& salida)
{
    while (i < t.size() && EsDigito(t[i]))
        salida += char(t[i++].unicode());
    return i;
}

qsizetype SaltaSigno(const QString& t, qsizetype i, std::string& salida)
{
    if (i < t.size() && (t[i] == QChar('+') || t[i] == QChar('-')))
        salida += char(t[i++].unicode());
    return i;
}

// Checks the decimal syntax and rewrites the text in the C locale's form.
std::optional<std::string> NormalizaDecimal(const QString& t)
{
    std::string c;
    qsizetype i = SaltaSigno(t, SaltaEspacios(t, 0), c);
    const qsizetype inicio = i;
    i = SaltaDigitos(t, i, c);
    qsizetype cifras = i - inicio;
    if (i < t.size() && t[i] == SeparadorDecimal()) {
        c += '.';
        const qsizetype fraccion = ++i;
        i = SaltaDigitos(t, i, c);
        cifras += i - fraccion;
    }
    if (cifras == 0)
        return std::nullopt;
    if (i < t.size() && (t[i] == QChar('E') || t[i] == QChar('e'))) {
        c += 'e';
        i = SaltaSigno(t, i + 1, c);
        const qsizetype exponente = i;
        i = SaltaDigitos(t, i, c);
        if (i == exponente)
            return std::nullopt;
    }
    if (SaltaEspacios(t, i) != t.size())
        return std::nullopt;
    return c;
}

// The normalised text always has a point, whatever the process's C locale
// says (the application object sets it from the environment).
long double LeeNormalizado(const std::string& c)
{
    static const locale_t LocaleC = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return strtold_l(c.c_str(), nullptr, LocaleC);
}

} // namespace

std::optional<long double> LeeDecimal(const QString& texto)
{
    const std::optional<std::string> c = NormalizaDecimal(texto);
    if (!c)
        return std::nullopt;
    const long double valor = LeeNormalizado(*c);
    if (std::isinf(valor))
        return std::nullopt;
    return valor;
}

long double ConvierteDecimal(const QString& texto)
{
    if (const std::optional<long double> valor = LeeDecimal(texto))
        return *valor;
    throw ErrorAplicacion(QStringLiteral("'%1' is not a valid floating point value").arg(texto));
}

std::optional<int> LeeEntero(const QString& texto)
{
    std::string c;
    qsizetype i = SaltaSigno(texto, SaltaEspacios(texto, 0), c);
    const qsizetype inicio = i;
    i = SaltaDigitos(texto, i, c);
    if (i == inicio || i != texto.size())
        return std::nullopt;
    long long valor = 0;
    for (char d : c.substr(c.size() - std::size_t(i - inicio))) {
        valor = valor * 10 + (d - '0');
        if (valor > std::numeric_limits<int>::max() + 1LL)
            return std::nullopt;
    }
    if (c.front() == '-')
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
