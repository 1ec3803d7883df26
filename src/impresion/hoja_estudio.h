#pragma once

#include "calculo/estudio.h"

#include <QList>
#include <QStringList>

// A grid's cells as the data-entry window shows them, label row and column
// included, kept column by column. A cell outside the grid reads empty.
class CeldasRejilla {
public:
    CeldasRejilla() = default;
    explicit CeldasRejilla(QList<QStringList> columnas)
        : columnas(std::move(columnas))
    {
    }

    QString Celda(qint64 columna, qint64 fila) const;

private:
    QList<QStringList> columnas;
};

// What a printed page reads from the data-entry window when it is printed:
// the study's texts and its three grids as they stand.
struct HojaEstudio {
    Estudio estudio;
    CeldasRejilla stgblanco;
    CeldasRejilla stgnivel;
    CeldasRejilla stgdatos;
};
