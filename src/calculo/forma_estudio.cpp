#include "forma_estudio.h"

#include "numeros.h"

QList<FilasNivel> FilasDeNiveles(const QList<int>& replicas)
{
    RecorridoNiveles recorrido;
    QList<FilasNivel> filas;
    for (int n : replicas)
        filas.append({recorrido.Entra(n), n});
    return filas;
}

QString EtiquetaBlanco(int i) { return QStringLiteral("%1 >>").arg(i); }

QString EtiquetaNivel(int i) { return QStringLiteral("Nivel %1").arg(i); }

QString EtiquetaNivelLeido(int i) { return QStringLiteral("     Nivel %1").arg(i); }

QString EtiquetaReplica(int nivel, int replica)
{
    return QStringLiteral("Nivel %1 , Replica %2").arg(nivel).arg(replica);
}

QList<int> NivelesDeDatos(const QList<int>& replicas, int filas)
{
    QList<int> nivelDeFila(qMax(filas, 0), 0);
    const QList<FilasNivel> niveles = FilasDeNiveles(replicas);
    for (qsizetype i = 0; i < niveles.size(); ++i) {
        // Only the replicates whose rows the grid has, however large the count.
        const long long primera = niveles[i].primera;
        const long long ultima = qMin(primera + niveles[i].replicas - 1, (long long)nivelDeFila.size());
        for (long long fila = qMax(primera, 1LL); fila <= ultima; ++fila)
            nivelDeFila[fila - 1] = int(i) + 1;
    }
    return nivelDeFila;
}

QStringList EtiquetasDatos(const QList<int>& replicas, int filas)
{
    const QList<FilasNivel> niveles = FilasDeNiveles(replicas);
    QStringList etiquetas;
    for (int nivel : NivelesDeDatos(replicas, filas)) {
        const long long fila = etiquetas.size() + 1;
        etiquetas << (nivel == 0 ? QString() : EtiquetaReplica(nivel, int(fila - niveles[nivel - 1].primera + 1)));
    }
    return etiquetas;
}

QStringList EtiquetasDatosLeidos(const Estudio& estudio, int filas)
{
    QList<int> sinRetroceso;
    for (const QString& n : estudio.replicasNivel)
        sinRetroceso << qMax(ConvierteEntero(n), 0);
    return EtiquetasDatos(sinRetroceso, filas);
}
