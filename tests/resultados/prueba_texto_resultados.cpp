#include "calculo/calculo.h"
#include "calculo/error_aplicacion.h"
#include "ejemplo_trabajado.h"
#include "informe/texto_estudio.h"
#include "informe/texto_resultados.h"

#include <QLocale>
#include <QTest>

namespace {

QStringList Informe(const Estudio& estudio)
{
    QStringList lineas;
    AgregaInformeEstudio(estudio, lineas);
    TResultados resultados;
    CalculaLimites(estudio, resultados);
    return lineas + TextoInformeResultados(resultados, estudio.canad);
}

} // namespace

class PruebaTextoResultados : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::English)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void ejemploTrabajado_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QChar>("separador");
        QTest::newRow("punto") << QLocale(QLocale::English) << QChar('.');
        QTest::newRow("coma") << QLocale(QLocale::Spanish, QLocale::Spain) << QChar(',');
    }
    void ejemploTrabajado()
    {
        QFETCH(QLocale, locale);
        QFETCH(QChar, separador);
        QLocale::setDefault(locale);
        const Estudio estudio = EjemploTrabajado(separador);
        TResultados resultados;
        CalculaLimites(estudio, resultados);
        QCOMPARE(TextoResultados(resultados, estudio.canad), VentanaEsperada(separador));
        QCOMPARE(Informe(estudio), InformeEsperado(separador));
    }

    // The units follow the limits after one space, even when there are none.
    void unidadesVacias()
    {
        TResultados resultados;
        resultados.limDeteccion = 0.5;
        resultados.limCuantificacion = 2;
        const QStringList ventana = TextoResultados(resultados, QString());
        QCOMPARE(ventana[16], QStringLiteral("LÍMITE DE DETECCIÓN \"BLANCOS\" = 0.5 "));
        QCOMPARE(ventana[17], QStringLiteral("LÍMITE DE CUANTIFICACIÓN \"BLANCOS\" = 2 "));
        const QStringList informe = TextoInformeResultados(resultados, QString());
        QCOMPARE(informe.mid(19), QStringList({QStringLiteral("LÍMITE DE DETECCIÓN  \"Blancos\" = 0.5 "),
                                               QStringLiteral("LÍMITE DE CUANTIFICACIÓN \"Blancos\" = 2 ")}));
    }

    // A study file may hold a lone LF inside a line: each text keeps to its
    // own line, the break shown as a space.
    void saltosDentroDeUnTexto()
    {
        Estudio estudio = EjemploTrabajado(QChar('.'));
        estudio.metodo = QStringLiteral("Plomo\nen agua");
        estudio.canad = QString::fromUtf8("mg\r\u2028L");
        estudio.etiquetasDatos[0] = QStringLiteral("Nivel 1\n, Replica 1");
        TResultados resultados;
        CalculaLimites(estudio, resultados);
        QStringList esperadas = InformeEsperado(QChar('.'));
        esperadas[4] = QStringLiteral("Nombre del Método: Plomo en agua");
        esperadas[7] = QStringLiteral("Unidades de la cantidad adicionada: mg  L");
        esperadas[esperadas.size() - 2].replace(QStringLiteral(" mg"), QStringLiteral(" mg  L"));
        esperadas.last().replace(QStringLiteral(" mg"), QStringLiteral(" mg  L"));
        QCOMPARE(Informe(estudio), esperadas);
        QCOMPARE(TextoResultados(resultados, estudio.canad)[17],
                 QStringLiteral("LÍMITE DE CUANTIFICACIÓN \"BLANCOS\" = 0.113262 mg  L"));
    }

    // The lines before the bad count stay written: S1 to S26 for 5 blanks and 3 levels.
    void replicasQueNoConvierten()
    {
        Estudio estudio = EjemploTrabajado(QChar('.'));
        estudio.replicasNivel[1] = QStringLiteral("3x");
        QStringList esperadas = InformeEsperado(QChar('.')).mid(0, 32);
        esperadas[29] = QStringLiteral("Nivel 2         2              3x");
        QStringList lineas;
        try {
            AgregaInformeEstudio(estudio, lineas);
            QFAIL("the bad count was accepted");
        } catch (const ErrorAplicacion& error) {
            QCOMPARE(error.texto(), QStringLiteral("'3x' is not a valid integer value"));
        }
        QCOMPARE(lineas, esperadas);
    }

    void filasDeDatos_data()
    {
        QTest::addColumn<QStringList>("replicas");
        QTest::addColumn<int>("filas");
        QTest::newRow("ninguna") << QStringList{"0", "0", "0"} << 0;
        QTest::newRow("se compensan") << QStringList{"3", "-3", "0"} << 0;
        QTest::newRow("mas que la rejilla") << QStringList{"4", "4", "4"} << 12;
        // Far beyond what a grid can hold, and beyond a 32-bit sum.
        QTest::newRow("enormes") << QStringList{"2000000000", "2000000000", "1"} << MaximoFilasDatos;
    }
    void filasDeDatos()
    {
        QFETCH(QStringList, replicas);
        QFETCH(int, filas);
        Estudio estudio = EjemploTrabajado(QChar('.'));
        estudio.replicasNivel = replicas;
        QStringList lineas;
        AgregaInformeEstudio(estudio, lineas);
        QCOMPARE(lineas.size(), 33 + filas);
        QCOMPARE(lineas[32], QStringLiteral("                                          mg"));
        if (filas > 9)
            QCOMPARE(lineas.last(), QString(12, QChar(' ')));
    }
};

QTEST_GUILESS_MAIN(PruebaTextoResultados)
#include "prueba_texto_resultados.moc"
