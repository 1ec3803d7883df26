#include "completitud.h"

#include "numeros.h"

namespace {

struct Comprobacion {
    bool (*falla)(const Estudio&);
    FaltaCaptura falta;
};

bool FueraDeRango(const QString& cuenta) { return !CuentaEnRango(ConvierteEntero(cuenta)); }

const Comprobacion comprobaciones[] = {
    {[](const Estudio& e) { return e.blanco.isEmpty(); },
     {"Falta capturar el número de determinaciones del blanco", CuentaCaptura::Blancos}},
    {[](const Estudio& e) { return FueraDeRango(e.blanco); },
     {"Datos fuera de rango, 2-10 determinaciones del blanco", CuentaCaptura::Blancos}},
    {[](const Estudio& e) { return e.nivel.isEmpty(); },
     {"Falta capturar el número de niveles.", CuentaCaptura::Niveles}},
    {[](const Estudio& e) { return FueraDeRango(e.nivel); },
     {"Datos fuera de rango, 2-10 número de niveles", CuentaCaptura::Niveles}},
    // The study holds one added quantity per column of the levels grid.
    {[](const Estudio& e) { return ConvierteEntero(e.nivel) != e.valoresNivel.size(); },
     {"El número de celdas de captura para los niveles, no coincide con el número de niveles especificado.",
      CuentaCaptura::Niveles}},
};

} // namespace

std::optional<FaltaCaptura> FaltaEnCaptura(const Estudio& estudio)
{
    for (const Comprobacion& c : comprobaciones) {
        if (c.falla(estudio))
            return c.falta;
    }
    return std::nullopt;
}
