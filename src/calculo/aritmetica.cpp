#include "aritmetica.h"

#include "error_aplicacion.h"

#include <cmath>

namespace {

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

void DesbordeAlGuardar() { Falla("Floating point overflow"); }
