#include "sumas.h"

#include "aritmetica.h"
#include "numeros.h"

#include <algorithm>
#include <limits>

namespace {

// The term is formed in extended precision and added in extended precision;
// only the sum is rounded to double.
void Acumula(double& suma, long double termino)
{
    suma = Guarda(suma + termino);
}

void AcumulaBlancos(const Estudio& estudio, Sumas& s)
{
    long double primero = 0;
    for (int j = 1; j <= s.blancos; ++j) {
        const long double b = ConvierteDecimal(estudio.Blanco(j));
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

void AcumulaPar(Sumas& s, const QString& textoY, const QString& textoX)
{
    const long double y = ConvierteDecimal(textoY);
    Acumula(s.y, y);
    Acumula(s.y2, y * y);
    const long double x = ConvierteDecimal(textoX);
    Acumula(s.x, x);
    Acumula(s.x2, x * x);
    Acumula(s.xy, y * x);
}

void AcumulaNiveles(const Estudio& estudio, Sumas& s, int niveles)
{
    long long desplazamiento = 0;
    for (int i = 1; i <= niveles; ++i) {
        const int replicas = ConvierteEntero(estudio.ReplicasNivel(i));
        for (long long j = 1; j <= replicas; ++j)
            AcumulaPar(s, Dato(estudio, desplazamiento + j), estudio.ValorNivel(i));
        desplazamiento += replicas;
    }
}

} // namespace

Sumas ReuneSumas(const Estudio& estudio)
{
    Sumas s;
    s.blancos = ConvierteEntero(estudio.blanco);
    AcumulaBlancos(estudio, s);
    const int niveles = ConvierteEntero(estudio.nivel);
    AcumulaNiveles(estudio, s, niveles);
    s.replicas = estudio.SumaReplicas(niveles);
    return s;
}
