#include "hoja_leida.h"

#include "calculo/numeros.h"

#include <algorithm>

namespace {

QStringList ConTitulo(const QString& titulo, const QStringList& celdas) { return QStringList{titulo} + celdas; }

// Levels with a count below 1 label no row; rows beyond the grid are not there.
QStringList EtiquetasDatos(const Estudio& e, int filas)
{
    QStringList etiquetas;
    for (qsizetype i = 0; i < e.replicasNivel.size(); ++i) {
        const int replicas = ConvierteEntero(e.replicasNivel[i]);
        for (int j = 1; j <= replicas && etiquetas.size() < filas; ++j)
            etiquetas << QStringLiteral("Nivel %1 , Replica %2").arg(i + 1).arg(j);
    }
    while (etiquetas.size() < filas)
        etiquetas << QString();
    return etiquetas;
}

} // namespace

HojaEstudio HojaLeida(const EstudioLeido& leido)
{
    HojaEstudio hoja{leido.estudio, {}, {}, {}};
    Estudio& e = hoja.estudio;
    const int filasDatos = std::max(leido.filasDatos, 0);
    e.etiquetasDatos = EtiquetasDatos(e, filasDatos);

    QStringList etiquetasBlancos;
    for (qsizetype i = 1; i <= e.blancos.size(); ++i)
        etiquetasBlancos << QStringLiteral("%1 >>").arg(i);
    hoja.stgblanco = CeldasRejilla({ConTitulo(QString(), etiquetasBlancos), ConTitulo(QStringLiteral("Blancos"), e.blancos)});

    QList<QStringList> niveles{{QString(), QStringLiteral("Valor >>"), QStringLiteral("Replicación >>")}};
    for (qsizetype j = 0; j < e.valoresNivel.size(); ++j)
        niveles << QStringList{QStringLiteral("     Nivel %1").arg(j + 1), e.valoresNivel[j], e.replicasNivel[j]};
    hoja.stgnivel = CeldasRejilla(std::move(niveles));

    // The units header of the data column is what a new window put there: the
    // units field was still empty.
    hoja.stgdatos = CeldasRejilla({ConTitulo(QString(), e.etiquetasDatos), ConTitulo(QString(), e.datos)});
    return hoja;
}
