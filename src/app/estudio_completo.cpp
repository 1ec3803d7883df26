#include "estudio_completo.h"

#include "captura/finforma.h"
#include "captura/valida_captura.h"

bool EstudioCompleto()
{
    if (!Finforma)
        return false;
    ValidaCaptura();
    return errorCaptura != 1;
}
