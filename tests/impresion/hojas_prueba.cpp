#include "hojas_prueba.h"

HojaEstudio HojaDePrueba(int blancos, int niveles, int replicas)
{
    HojaEstudio h;
    Estudio& e = h.estudio;
    e.metodo = "Plomo por absorción atómica";
    e.analista = "M. Pérez";
    e.canad = "mg";
    e.recupera = "ppm";
    e.blanco = QString::number(blancos);
    e.nivel = QString::number(niveles);
    QStringList etiquetasBlancos{""}, columnaBlancos{"Blancos"};
    for (int i = 1; i <= blancos; ++i) {
        etiquetasBlancos << QString("%1 >>").arg(i);
        columnaBlancos << QString("0.1%1").arg(i % 10);
        e.blancos << columnaBlancos.last();
    }
    h.stgblanco = CeldasRejilla({etiquetasBlancos, columnaBlancos});
    QList<QStringList> columnasNivel{{"", "Valor >>", "Replicación >>"}};
    QStringList etiquetasDatos{""}, columnaDatos{"ppm"};
    for (int k = 1; k <= niveles; ++k) {
        columnasNivel << QStringList{QString("Nivel %1").arg(k), QString::number(k), QString::number(replicas)};
        e.valoresNivel << QString::number(k);
        e.replicasNivel << QString::number(replicas);
        for (int j = 1; j <= replicas; ++j) {
            etiquetasDatos << QString("Nivel %1 , Replica %2").arg(k).arg(j);
            columnaDatos << QString("%1.0%2").arg(k).arg(j);
        }
    }
    h.stgnivel = CeldasRejilla(columnasNivel);
    h.stgdatos = CeldasRejilla({etiquetasDatos, columnaDatos});
    e.etiquetasDatos = etiquetasDatos.mid(1);
    e.datos = columnaDatos.mid(1);
    return h;
}
