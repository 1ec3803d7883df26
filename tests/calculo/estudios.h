#pragma once

#include "calculo/estudio.h"

#include <QList>
#include <QMetaType>

Q_DECLARE_METATYPE(Estudio)

// A study whose counts are the sizes of the lists.
Estudio NuevoEstudio(const QStringList& blancos, const QStringList& valoresNivel,
                     const QStringList& replicasNivel, const QStringList& datos);

// The worked example: blanks 0.10, 0.12, 0.09, 0.11, 0.10; levels 1, 2 and 3
// with three replicates each; its decimal texts written with `separador`.
Estudio EstudioEjemplo(QChar separador = QChar('.'));

// Five blanks and, at level i (value i), as many replicates as replicasPorNivel
// says, recovering i − 0.01 and i + 0.01 in turn.
Estudio EstudioReplicado(const QList<int>& replicasPorNivel);
