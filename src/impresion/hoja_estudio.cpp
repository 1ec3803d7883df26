#include "hoja_estudio.h"

QString CeldasRejilla::Celda(qint64 columna, qint64 fila) const
{
    if (columna < 0 || columna >= columnas.size())
        return QString();
    const QStringList& celdas = columnas[columna];
    return fila >= 0 && fila < celdas.size() ? celdas[fila] : QString();
}
