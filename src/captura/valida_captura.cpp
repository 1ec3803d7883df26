#include "valida_captura.h"

#include "marco/dialogos.h"
#include "calculo/numeros.h"
#include "finforma.h"
#include "rejilla.h"

#include <QLineEdit>
#include <functional>

unsigned char errorCaptura = 0;

namespace {

struct Comprobacion {
    std::function<bool(const TFinforma&)> falla;
    const char* mensaje;
    int pagina;
    QLineEdit* TFinforma::*foco;
};

bool FueraDeRango(const QLineEdit* campo) { return !CuentaEnRango(ConvierteEntero(campo->text())); }

const Comprobacion comprobaciones[] = {
    {[](const TFinforma& f) { return f.eblanco->text().isEmpty(); },
     "Falta capturar el número de determinaciones del blanco", 1, &TFinforma::eblanco},
    {[](const TFinforma& f) { return FueraDeRango(f.eblanco); },
     "Datos fuera de rango, 2-10 determinaciones del blanco", 1, &TFinforma::eblanco},
    {[](const TFinforma& f) { return f.enivel->text().isEmpty(); }, "Falta capturar el número de niveles.", 2,
     &TFinforma::enivel},
    {[](const TFinforma& f) { return FueraDeRango(f.enivel); }, "Datos fuera de rango, 2-10 número de niveles", 2,
     &TFinforma::enivel},
    {[](const TFinforma& f) { return ConvierteEntero(f.enivel->text()) != f.stgnivel->ColCount() - 1; },
     "El número de celdas de captura para los niveles, no coincide con el número de niveles especificado.", 2,
     &TFinforma::enivel},
};

} // namespace

void ValidaCaptura()
{
    errorCaptura = 0;
    for (const Comprobacion& c : comprobaciones) {
        if (c.falla(*Finforma)) {
            errorCaptura = 1;
            Finforma->Avisa(QString::fromUtf8(c.mensaje), c.pagina, Finforma->*c.foco);
            return;
        }
    }
}
