#include "calculo/formato.h"

#include <QLocale>
#include <QTest>
#include <limits>

class PruebaFormato : public QObject {
    Q_OBJECT

private slots:
    void seisCifras_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("texto");
        struct Caso {
            const char* nombre;
            double valor;
            const char* texto; // with a point
        };
        const Caso casos[] = {
            {"0.104", 0.104, "0.104"},
            {"1.0066666", 1.0066666, "1.00667"},
            {"-0.0066666667", -0.0066666667, "-0.00666667"},
            {"94.825859", 94.825859, "94.8259"},
            {"1234567", 1234567, "1.23457E6"},
            {"999999.4", 999999.4, "999999"},
            {"999999.7 pasa a E", 999999.7, "1E6"},
            {"0.0001", 0.0001, "0.0001"},
            {"0.00001234", 0.00001234, "1.234E-5"},
            {"cero", 0.0, "0"},
            {"cero negativo", -0.0, "0"},
            {"entero", 100, "100"},
            {"fracción corta", 10.25, "10.25"},
            {"negativo en E", -1234567, "-1.23457E6"},
            {"mitad exacta sube, par", 100000.5, "100001"},
            {"mitad exacta sube, impar", 123456.5, "123457"},
            {"mitad exacta sube en E", 1234565, "1.23457E6"},
            {"mitad exacta sube en E grande", 1.234565e20, "1.23457E20"},
            {"mitad exacta sube, 2^-9", 0.001953125, "0.00195313"},
            {"999999.5 sube a E", 999999.5, "1E6"},
            {"apenas bajo la mitad: 0.1234565", 0.1234565, "0.123456"},
            {"apenas bajo la mitad: 12345.65", 12345.65, "12345.6"},
            {"apenas sobre la mitad: 1.000005", 1.000005, "1.00001"},
            {"apenas bajo la mitad en E: 1.234565E-5", 1.234565e-5, "1.23456E-5"},
            {"apenas sobre la mitad hasta 0.0001", 9.999995e-5, "0.0001"},
            {"redondeo que llega a 0.0001", 0.00009999996, "0.0001"},
            {"bajo 0.0001", 0.0000999999, "9.99999E-5"},
            {"1E21", 1e21, "1E21"},
            {"máximo", std::numeric_limits<double>::max(), "1.79769E308"},
            {"mínimo subnormal", std::numeric_limits<double>::denorm_min(), "4.94066E-324"},
            {"infinito", std::numeric_limits<double>::infinity(), "INF"},
            {"menos infinito", -std::numeric_limits<double>::infinity(), "-INF"},
            {"no es número", std::numeric_limits<double>::quiet_NaN(), "NAN"},
        };
        const QLocale punto(QLocale::English);
        const QLocale coma(QLocale::Spanish, QLocale::Spain);
        for (const Caso& c : casos) {
            const QString texto = QString::fromLatin1(c.texto);
            QTest::addRow("%s, punto", c.nombre) << punto << c.valor << texto;
            QTest::addRow("%s, coma", c.nombre) << coma << c.valor << QString(texto).replace('.', ',');
        }
    }
    void seisCifras()
    {
        QFETCH(QLocale, locale);
        QFETCH(double, valor);
        QFETCH(QString, texto);
        QLocale::setDefault(locale);
        QCOMPARE(FormatoResultado(valor), texto);
    }
};

QTEST_GUILESS_MAIN(PruebaFormato)
#include "prueba_formato.moc"
