#include "aritmetica.h"

#include "error_aplicacion.h"

#include <cmath>

namespace {

// The largest double plus half its last unit: from here on rounding to
// double gives infinity.
constexpr long double LimiteDouble = 0x1.fffffffffffff8p1023L;

[[noreturn]] void Falla(const char* texto)
{
    throw ErrorAplicacion(QString::fromLatin1(texto));
}

} // namespace

long double Divide(long double dividendo, long double divisor)
{
    if (divisor == 0)
        Falla(dividendo == 0 ? "Invalid floating point operation" : "Floating point division by zero");
    return dividendo / divisor;
}

long double Raiz(long double radicando)
{
    if (radicando < 0)
        Falla("Invalid floating point operation");
    return std::sqrt(radicando);
}

double Guarda(long double valor)
{
    if (!(std::fabs(valor) < LimiteDouble))
        Falla("Floating point overflow");
    return static_cast<double>(valor);
}
