#include "estudios.h"

Estudio NuevoEstudio(const QStringList& blancos, const QStringList& valoresNivel,
                     const QStringList& replicasNivel, const QStringList& datos)
{
    Estudio e;
    e.blanco = QString::number(blancos.size());
    e.nivel = QString::number(valoresNivel.size());
    e.blancos = blancos;
    e.valoresNivel = valoresNivel;
    e.replicasNivel = replicasNivel;
    e.datos = datos;
    return e;
}

Estudio EstudioReplicado(const QList<int>& replicasPorNivel)
{
    QStringList valores, replicas, datos;
    for (int i = 1; i <= replicasPorNivel.size(); ++i) {
        valores << QString::number(i);
        replicas << QString::number(replicasPorNivel[i - 1]);
        for (int j = 1; j <= replicasPorNivel[i - 1]; ++j)
            datos << QString::number(i + (j % 2 ? -0.01 : 0.01), 'f', 2);
    }
    return NuevoEstudio({"0.10", "0.12", "0.09", "0.11", "0.10"}, valores, replicas, datos);
}
