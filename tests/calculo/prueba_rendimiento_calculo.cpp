#include "calculo/calculo.h"
#include "calculo/error_aplicacion.h"
#include "calculo/estudio.h"
#include "estudios.h"

#include <QLocale>
#include <QTest>

namespace {

// The largest study the window allows: 10 blanks, 10 levels, and `replicas`
// replicates spread over the levels.
Estudio EstudioMaximo(int replicas)
{
    QList<int> porNivel(MaximoNiveles, replicas / MaximoNiveles);
    for (int i = 0; i < replicas % MaximoNiveles; ++i)
        ++porNivel[i];
    Estudio estudio = EstudioReplicado(porNivel);
    estudio.blanco = QString::number(MaximoBlancos);
    estudio.blancos = {"0.10", "0.12", "0.09", "0.11", "0.10", "0.13", "0.08", "0.10", "0.11", "0.09"};
    return estudio;
}

} // namespace

class PruebaRendimientoCalculo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English)); }

    void calculoEnElLimiteDeLaTabla()
    {
        const Estudio estudio = EstudioMaximo(326);
        TResultados r;
        QBENCHMARK {
            CalculaLimites(estudio, r);
        }
        QVERIFY(r.pendiente > 0.99 && r.pendiente < 1.01);
    }

    void rechazoConElMaximoDeFilas()
    {
        const Estudio estudio = EstudioMaximo(MaximoFilasDatos);
        TResultados r;
        QBENCHMARK {
            QVERIFY_THROWS_EXCEPTION(ErrorAplicacion, CalculaLimites(estudio, r));
        }
    }
};

QTEST_GUILESS_MAIN(PruebaRendimientoCalculo)
#include "prueba_rendimiento_calculo.moc"
