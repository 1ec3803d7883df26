#include "sumas.h"

#include "aritmetica.h"
#include "numeros.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// The term is formed in extended precision and added in extended precision;
// only the sum is rounded to double.
void Acumula(double& suma, long double termino)
{
    suma = Guarda(suma + termino);
}

void AcumulaBlancos(const Estudio& estudio, Sumas& s, QChar separador)
{
    long double primero = 0;
    for (int j = 1; j <= s.blancos; ++j) {
        const long double b = ConvierteDecimal(estudio.Blanco(j), separador);
        if (j == 1)
            primero = b;
        s.blancosIguales = s.blancosIguales && b == primero;
        Acumula(s.b, b);
        Acumula(s.b2, b * b);
    }
}

// Negative replicate counts move the row offset back, as they move the data
// grid's labels; a row outside the grid reads as an empty text.
QString Dato(const Estudio& estudio, long long fila)
{
    return estudio.Dato(int(std::clamp<long long>(fila, 0, std::numeric_limits<int>::max())));
}

void AcumulaPar(Sumas& s, long double y, long double x)
{
    Acumula(s.y, y);
    Acumula(s.y2, y * y);
    Acumula(s.x, x);
    Acumula(s.x2, x * x);
    Acumula(s.xy, y * x);
}

// A level without replicates never converts its value.
void AcumulaNiveles(const Estudio& estudio, Sumas& s, int niveles, QChar separador)
{
    long long desplazamiento = 0;
    for (int i = 1; i <= niveles; ++i) {
        const int replicas = ConvierteEntero(estudio.ReplicasNivel(i));
        std::optional<long double> x;
        for (long long j = 1; j <= replicas; ++j) {
            const long double y = ConvierteDecimal(Dato(estudio, desplazamiento + j), separador);
            if (!x)
                x = ConvierteDecimal(estudio.ValorNivel(i), separador);
            AcumulaPar(s, y, *x);
        }
        desplazamiento += replicas;
    }
}

} // namespace

Sumas ReuneSumas(const Estudio& estudio)
{
    const QChar separador = SeparadorDecimal();
    Sumas s;
    s.blancos = ConvierteEntero(estudio.blanco);
    AcumulaBlancos(estudio, s, separador);
    const int niveles = ConvierteEntero(estudio.nivel);
    AcumulaNiveles(estudio, s, niveles, separador);
    s.replicas = estudio.SumaReplicas(niveles);
    return s;
}
