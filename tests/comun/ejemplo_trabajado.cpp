#include "ejemplo_trabajado.h"

namespace {

QStringList Lineas(std::initializer_list<const char*> lineas, QChar separador)
{
    QStringList resultado;
    for (const char* linea : lineas)
        resultado << QString::fromUtf8(linea).replace(QChar('.'), separador);
    return resultado;
}

// The thirteen lines of results that the window and the report share.
QStringList LineasDeResultados(QChar separador)
{
    return Lineas({
                      "PROMEDIO ARITMÉTICO DE LOS BLANCOS = 0.104",
                      "DESVIACIÓN ESTÁNDAR DE LOS BLANCOS = 0.0114018",
                      "PENDIENTE = 1.00667",
                      "LÍMITE SUPERIOR DEL INTERVALO DE CONFIANZA = 1.03177",
                      "LÍMITE INFERIOR DEL INTERVALO DE CONFIANZA = 0.981564",
                      "",
                      "ORDENADA AL ORIGEN = -0.00666667",
                      "LÍMITE SUPERIOR DEL INTERVALO DE CONFIANZA DE ORDENADA AL ORIGEN = 0.0475609",
                      "LÍMITE INFERIOR DEL INTERVALO DE CONFIANZA DE ORDENADA AL ORIGEN = -0.0608942",
                      "",
                      "DESVIACIÓN ESTÁNDAR DE REGRESIÓN = 0.0260037",
                      "COEFICIENTE DE VARIACIÓN = 1.29586",
                      "COEFICIENTE DE DETERMINACIÓN = 0.999222",
                  },
                  separador);
}

} // namespace

Estudio EjemploTrabajado(QChar separador)
{
    Estudio e;
    e.metodo = QStringLiteral("Plomo por absorción atómica");
    e.analista = QStringLiteral("M. Pérez");
    e.fecha = QStringLiteral("15/12/2026");
    e.canad = QStringLiteral("mg");
    e.recupera = QStringLiteral("mg");
    e.blanco = QStringLiteral("5");
    e.nivel = QStringLiteral("3");
    e.blancos = Lineas({"0.10", "0.12", "0.09", "0.11", "0.10"}, separador);
    e.valoresNivel = QStringList{"1", "2", "3"};
    e.replicasNivel = QStringList{"3", "3", "3"};
    e.etiquetasDatos = QStringList{"Nivel 1 , Replica 1", "Nivel 1 , Replica 2", "Nivel 1 , Replica 3",
                                   "Nivel 2 , Replica 1", "Nivel 2 , Replica 2", "Nivel 2 , Replica 3",
                                   "Nivel 3 , Replica 1", "Nivel 3 , Replica 2", "Nivel 3 , Replica 3"};
    e.datos = Lineas({"0.98", "1.02", "1.01", "2.03", "1.97", "2.00", "2.99", "3.05", "3.01"}, separador);
    return e;
}

QStringList VentanaEsperada(QChar separador)
{
    return Lineas({"", "VARIABILIDAD \"Blancos\""}, separador) + LineasDeResultados(separador)
           + Lineas({"",
                   "LÍMITE DE DETECCIÓN \"BLANCOS\" = 0.0373766 mg",
                   "LÍMITE DE CUANTIFICACIÓN \"BLANCOS\" = 0.113262 mg",
                   ""},
                  separador);
}

QStringList InformeEsperado(QChar separador)
{
    // The general texts stand as typed, whatever the separator.
    return Lineas({"LÍMITE DE DETECCIÓN Y CUANTIFICACIÓN DEL MÉTODO",
                   "VARIABILIDAD: BLANCOS",
                   "Información General",
                   "",
                   "Nombre del Método: Plomo por absorción atómica",
                   "Nombre del Analista: M. Pérez",
                   "Fecha: 15/12/2026",
                   "Unidades de la cantidad adicionada: mg",
                   "Unidades de la cantidad recuperada: mg"},
                  QChar('.'))
           + Lineas({"",
                   "Información del blanco",
                   "",
                   "Número de determinaciones del blanco:",
                   "5",
                   "",
                   "     Blancos",
                   "1>>  0.10",
                   "2>>  0.12",
                   "3>>  0.09",
                   "4>>  0.11",
                   "5>>  0.10",
                   "",
                   "Información de niveles",
                   "",
                   "Número de niveles de cantidad adicionada:",
                   "3",
                   "",
                   "                    Valor        Replicación ",
                   "Nivel 1         1              3",
                   "Nivel 2         2              3",
                   "Nivel 3         3              3",
                   "",
                   "                                          mg",
                   "Nivel 1 , Replica 1            0.98",
                   "Nivel 1 , Replica 2            1.02",
                   "Nivel 1 , Replica 3            1.01",
                   "Nivel 2 , Replica 1            2.03",
                   "Nivel 2 , Replica 2            1.97",
                   "Nivel 2 , Replica 3            2.00",
                   "Nivel 3 , Replica 1            2.99",
                   "Nivel 3 , Replica 2            3.05",
                   "Nivel 3 , Replica 3            3.01",
                   "",
                   "LÍMITE DE DETECCIÓN Y CUANTIFICACIÓN DEL MÉTODO",
                   "VARIABILIDAD  \"Blancos\"",
                   ""},
                  separador)
           + LineasDeResultados(separador)
           + Lineas({"",
                   "",
                   "LÍMITE DE DETECCIÓN  \"Blancos\" = 0.0373766 mg",
                   "LÍMITE DE CUANTIFICACIÓN \"Blancos\" = 0.113262 mg"},
                  separador);
}
