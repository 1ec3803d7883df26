#pragma once

#include "calculo/estudio.h"

#include <QList>
#include <QMetaType>

Q_DECLARE_METATYPE(Estudio)

// A study whose counts are the sizes of the lists.
Estudio NuevoEstudio(const QStringList& blancos, const QStringList& valoresNivel,
                     const QStringList& replicasNivel, const QStringList& datos);

// Five blanks and, at level i (value i), as many replicates as replicasPorNivel
// says, recovering i − 0.01 and i + 0.01 in turn.
Estudio EstudioReplicado(const QList<int>& replicasPorNivel);
