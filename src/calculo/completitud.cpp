#include "completitud.h"
#include "mensajes_captura.h"

#include "numeros.h"

namespace {

struct Comprobacion {
    bool (*falla)(const Estudio&);
    FaltaCaptura falta;
};

bool FueraDeRango(const QString& cuenta) { return !CuentaEnRango(ConvierteEntero(cuenta)); }

const Comprobacion comprobaciones[] = {
    {[](const Estudio& e) { return e.blanco.isEmpty(); },
     {MensajeCaptura::FaltaBlancos, CuentaCaptura::Blancos}},
    {[](const Estudio& e) { return FueraDeRango(e.blanco); },
     {MensajeCaptura::FueraDeRangoBlancos, CuentaCaptura::Blancos}},
    {[](const Estudio& e) { return e.nivel.isEmpty(); },
     {MensajeCaptura::FaltaNiveles, CuentaCaptura::Niveles}},
    {[](const Estudio& e) { return FueraDeRango(e.nivel); },
     {MensajeCaptura::FueraDeRangoNiveles, CuentaCaptura::Niveles}},
    // The study holds one added quantity per column of the levels grid.
    {[](const Estudio& e) { return ConvierteEntero(e.nivel) != e.valoresNivel.size(); },
     {MensajeCaptura::CeldasNiveles,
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
