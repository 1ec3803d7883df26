#include "validador_archivo.h"

#include "archivo/texto_w9b.h"

QValidator::State ValidadorArchivo::validate(QString& texto, int&) const
{
    return RepresentableEnArchivo(texto) ? Acceptable : Invalid;
}
