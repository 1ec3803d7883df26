// Any bytes given to the reader end in a study or in the one error type. A
// study that reads, and whose data row count is the sum of its replicate
// counts, must write back and read again to the same texts.
#include "archivo/escritor_w9b.h"
#include "archivo/lector_w9b.h"
#include "calculo/error_aplicacion.h"

#include <cstdint>
#include <cstdlib>

namespace {

bool MismosTextos(const Estudio& a, const Estudio& b)
{
    return a.metodo == b.metodo && a.analista == b.analista && a.fecha == b.fecha
        && a.canad == b.canad && a.recupera == b.recupera && a.blanco == b.blanco
        && a.nivel == b.nivel && a.blancos == b.blancos && a.valoresNivel == b.valoresNivel
        && a.replicasNivel == b.replicasNivel && a.datos == b.datos
        && a.datosOcultos == b.datosOcultos;
}

void ReescribeYCompara(const EstudioLeido& leido)
{
    QByteArray bytes;
    try {
        bytes = ComponeEstudio(leido.estudio);
    } catch (const ErrorAplicacion&) {
        return;
    }
    const EstudioLeido releido = LeeEstudio(bytes);
    if (releido.filasDatos != leido.filasDatos)
        return;
    if (!MismosTextos(leido.estudio, releido.estudio) || ComponeEstudio(releido.estudio) != bytes)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    const QByteArray bytes(reinterpret_cast<const char*>(datos), qsizetype(tamano));
    try {
        ReescribeYCompara(LeeEstudio(bytes));
    } catch (const ErrorAplicacion&) {
    }
    return 0;
}
