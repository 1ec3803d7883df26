#include "valida_captura.h"

#include "calculo/completitud.h"
#include "finforma.h"
#include "guia_captura.h"

#include <QLineEdit>

unsigned char errorCaptura = 0;

void ValidaCaptura()
{
    errorCaptura = 0;
    const std::optional<FaltaCaptura> falta = FaltaEnCaptura(Finforma->Captura());
    if (!falta)
        return;
    errorCaptura = 1;
    const bool blancos = falta->cuenta == CuentaCaptura::Blancos;
    Finforma->Guia()->Avisa(QString::fromUtf8(falta->mensaje), blancos ? Finforma->eblanco : Finforma->enivel);
}
