#include "marco.h"

namespace {

Marco* marcoActual = nullptr;

} // namespace

Marco* ElMarco() { return marcoActual; }

void FijaMarco(Marco* marco) { marcoActual = marco; }

void MarcaModificado()
{
    if (marcoActual)
        marcoActual->FijaEstado(QString::fromUtf8(TextoModificado));
}

bool HayCambiosSinGuardar() { return marcoActual && marcoActual->Estado() == QLatin1String(TextoModificado); }
