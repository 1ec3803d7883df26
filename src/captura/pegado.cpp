#include "pegado.h"

#include "controles/pegado_rejilla.h"
#include "controles/rejilla.h"

namespace {

ClaseCelda SoloValores(int, int) { return ClaseCelda::Decimal; }

ClaseCelda ValoresYReplicas(int, int fila) { return fila == 2 ? ClaseCelda::Entero : ClaseCelda::Decimal; }

} // namespace

void PreparaPegado(Rejilla* stgblanco, Rejilla* stgnivel, Rejilla* stgdatos)
{
    new PegadoRejilla(stgblanco, SoloValores);
    new PegadoRejilla(stgnivel, ValoresYReplicas);
    new PegadoRejilla(stgdatos, SoloValores);
}
