#include "comprobaciones.h"

#include "guia_captura.h"
#include "calculo/estudio.h"
#include "calculo/mensajes_captura.h"
#include "calculo/numeros.h"
#include "controles/rejilla.h"

#include <QLineEdit>

namespace {

const QString noNumerico = QString::fromUtf8(MensajeCaptura::NoNumerico);

// The count of a field as a whole number, or a message and the focus back in
// the field when it is not one.
std::optional<int> CuentaDe(GuiaCaptura& guia, QLineEdit* campo)
{
    const std::optional<int> cuenta = LeeEntero(campo->text());
    if (!cuenta)
        guia.Avisa(noNumerico, campo);
    return cuenta;
}

bool CeldasCoinciden(GuiaCaptura& guia, QLineEdit* campo, int celdas, const QString& mensaje)
{
    const std::optional<int> cuenta = CuentaDe(guia, campo);
    if (cuenta && *cuenta != celdas)
        guia.Avisa(mensaje, campo);
    return cuenta == celdas;
}

} // namespace

bool CuentaValida(GuiaCaptura& guia, QLineEdit* campo, const QString& faltante, const QString& fueraDeRango)
{
    const QString texto = campo->text();
    const std::optional<int> cuenta = LeeEntero(texto);
    const QString mensaje = texto.isEmpty() ? faltante : !cuenta ? noNumerico : !CuentaEnRango(*cuenta) ? fueraDeRango : QString();
    if (mensaje.isEmpty())
        return true;
    guia.Avisa(mensaje, campo);
    return false;
}

bool CeldasDeBlancosCoinciden(GuiaCaptura& guia, QLineEdit* eblanco, const Rejilla* stgblanco)
{
    return CeldasCoinciden(guia, eblanco, stgblanco->RowCount() - 1,
                           QString::fromUtf8(MensajeCaptura::CeldasBlancos));
}

bool CeldasDeNivelesCoinciden(GuiaCaptura& guia, QLineEdit* enivel, const Rejilla* stgnivel)
{
    return CeldasCoinciden(guia, enivel, stgnivel->ColCount() - 1,
                           QString::fromUtf8(MensajeCaptura::CeldasNiveles));
}

std::optional<int> LeeCuentaEnRango(const QLineEdit* campo)
{
    const std::optional<int> cuenta = LeeEntero(campo->text());
    return cuenta && CuentaEnRango(*cuenta) ? cuenta : std::nullopt;
}
