#include "estudio.h"

QString Estudio::Celda(const QStringList& celdas, int i)
{
    return i >= 1 && i <= celdas.size() ? celdas[i - 1] : QString();
}
