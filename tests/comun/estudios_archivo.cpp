#include "estudios_archivo.h"

Estudio EstudioPequeno()
{
    Estudio e;
    e.metodo = QStringLiteral("Método de prueba");
    e.analista = QStringLiteral("Ana Pérez");
    e.fecha = QStringLiteral("01/02/2024");
    e.canad = QStringLiteral("mg");
    e.recupera = QStringLiteral("mg/L");
    e.blanco = QStringLiteral("2");
    e.blancos = {QStringLiteral("0.1"), QStringLiteral("0.2")};
    e.nivel = QStringLiteral("2");
    e.valoresNivel = {QStringLiteral("1.0"), QStringLiteral("2.0")};
    e.replicasNivel = {QStringLiteral("1"), QStringLiteral("2")};
    e.datos = {QStringLiteral("0.9"), QStringLiteral("1.9"), QStringLiteral("2.1")};
    e.datosOcultos = {QString(), QString(), QString()};
    return e;
}

Estudio EstudioMaximo()
{
    Estudio e = EstudioConReplicas(QStringList(10, QStringLiteral("10")));
    e.blanco = QStringLiteral("10");
    e.blancos.clear();
    for (int i = 1; i <= 10; ++i)
        e.blancos.append(QStringLiteral("0.0%1").arg(i));
    return e;
}

Estudio EstudioConReplicas(const QStringList& replicas)
{
    Estudio e = EstudioPequeno();
    e.nivel = QString::number(replicas.size());
    e.replicasNivel = replicas;
    e.valoresNivel.clear();
    e.datos.clear();
    e.datosOcultos.clear();
    for (qsizetype j = 1; j <= replicas.size(); ++j)
        e.valoresNivel.append(QStringLiteral("%1.5").arg(j));
    int filas = 0;
    for (const QString& r : replicas)
        filas += r.toInt();
    for (int i = 1; i <= filas; ++i) {
        e.datos.append(QStringLiteral("d%1").arg(i));
        e.datosOcultos.append(QString());
    }
    return e;
}

QStringList Textos(const Estudio& e)
{
    const QString marca = QStringLiteral("<>");
    return QStringList{e.metodo, e.analista, e.fecha, e.canad, e.recupera, e.blanco, e.nivel, marca}
        + e.blancos + QStringList{marca} + e.valoresNivel + QStringList{marca} + e.replicasNivel
        + QStringList{marca} + e.datos + QStringList{marca} + e.datosOcultos;
}

QByteArray Lineas(const QList<QByteArray>& lineas, const QByteArray& fin)
{
    QByteArray bytes;
    for (const QByteArray& linea : lineas)
        bytes += linea + fin;
    return bytes;
}
