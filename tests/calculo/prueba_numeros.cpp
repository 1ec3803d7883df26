#include "calculo/error_aplicacion.h"
#include "calculo/numeros.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace {

const QLocale Punto(QLocale::English);
const QLocale Coma(QLocale::Spanish, QLocale::Spain);

} // namespace

class PruebaNumeros : public QObject {
    Q_OBJECT

private slots:
    void separadorDelLocale()
    {
        QLocale::setDefault(Punto);
        QCOMPARE(SeparadorDecimal(), QChar('.'));
        QLocale::setDefault(Coma);
        QCOMPARE(SeparadorDecimal(), QChar(','));
    }

    void decimalesAceptados_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("valor");
        QTest::newRow("simple") << Punto << "1.5" << 1.5;
        QTest::newRow("espacios a ambos lados") << Punto << "  1.5  " << 1.5;
        QTest::newRow("signo más") << Punto << "+1.5" << 1.5;
        QTest::newRow("signo menos") << Punto << "-1.5" << -1.5;
        QTest::newRow("separador final") << Punto << "1." << 1.0;
        QTest::newRow("sin entero") << Punto << ".5" << 0.5;
        QTest::newRow("exponente") << Punto << "1e3" << 1000.0;
        QTest::newRow("exponente E negativo") << Punto << "1E-3" << 0.001;
        QTest::newRow("todo junto") << Punto << " -2.5e+2 " << -250.0;
        QTest::newRow("ceros a la izquierda") << Punto << "007" << 7.0;
        QTest::newRow("subdesborde es cero") << Punto << "1e-5000" << 0.0;
        QTest::newRow("coma") << Coma << "1,5" << 1.5;
        QTest::newRow("coma con todo") << Coma << " -1,5e1 " << -15.0;
        QTest::newRow("coma final") << Coma << "1," << 1.0;
        QTest::newRow("coma inicial") << Coma << ",5" << 0.5;
        QTest::newRow("entero bajo coma") << Coma << "42" << 42.0;
    }
    void decimalesAceptados()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, texto);
        QFETCH(double, valor);
        QLocale::setDefault(locale);
        const std::optional<long double> leido = LeeDecimal(texto);
        QVERIFY(leido);
        QCOMPARE(double(*leido), valor);
        QCOMPARE(double(ConvierteDecimal(texto)), valor);
    }

    void decimalesRechazados_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("texto");
        QTest::newRow("vacío") << Punto << "";
        QTest::newRow("espacios") << Punto << "   ";
        QTest::newRow("solo separador") << Punto << ".";
        QTest::newRow("solo signo") << Punto << "-";
        QTest::newRow("dos signos") << Punto << "+-1";
        QTest::newRow("signo separado") << Punto << "- 1";
        QTest::newRow("espacio interior") << Punto << "1 5";
        QTest::newRow("dos separadores") << Punto << "1.5.2";
        QTest::newRow("coma bajo punto") << Punto << "1,5";
        QTest::newRow("miles bajo punto") << Punto << "1,000.5";
        QTest::newRow("exponente sin cifras") << Punto << "1e";
        QTest::newRow("exponente con signo sin cifras") << Punto << "1e+";
        QTest::newRow("exponente sin mantisa") << Punto << "e5";
        QTest::newRow("exponente decimal") << Punto << "1e2.5";
        QTest::newRow("inf") << Punto << "inf";
        QTest::newRow("INF") << Punto << "INF";
        QTest::newRow("nan") << Punto << "nan";
        QTest::newRow("hexadecimal") << Punto << "0x1p3";
        QTest::newRow("tabulador") << Punto << "\t1";
        QTest::newRow("espacio duro") << Punto << QString(QChar(0x00A0)) + "1";
        QTest::newRow("cifra no latina") << Punto << QString(QChar(0x0661));
        QTest::newRow("letra al final") << Punto << "1.5x";
        QTest::newRow("fuera del rango extendido") << Punto << "1e5000";
        QTest::newRow("punto bajo coma") << Coma << "1.5";
        QTest::newRow("miles bajo coma") << Coma << "1.000,5";
        QTest::newRow("espacio de miles") << Coma << "1 000";
    }
    void decimalesRechazados()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, texto);
        QLocale::setDefault(locale);
        QVERIFY(!LeeDecimal(texto));
        try {
            ConvierteDecimal(texto);
            QFAIL("no error");
        } catch (const ErrorAplicacion& e) {
            QCOMPARE(e.texto(), "'" + texto + "' is not a valid floating point value");
        }
    }

    void decimalEnPrecisionExtendida()
    {
        QLocale::setDefault(Punto);
        QVERIFY(*LeeDecimal("0.1") == 0.1L);
        QVERIFY(*LeeDecimal("0.1") != static_cast<long double>(0.1));
        QVERIFY(*LeeDecimal("1e400") == 1e400L);
    }

    // Decimal texts rounded once to the extended type, as the compiler rounds
    // the same literals: around the 19 digits and the powers of ten that are
    // exact in the type, at ties, and beyond the range.
    void decimalRedondeadoUnaVez()
    {
        QLocale::setDefault(Punto);
        const struct {
            const char* texto;
            long double valor;
        } casos[] = {
            {"9999999999999999999", 9999999999999999999.0L},
            {"18446744073709551615", 18446744073709551615.0L},
            {"0.9999999999999999999", 0.9999999999999999999L},
            {"1234567890123456789e27", 1234567890123456789e27L},
            {"1234567890123456789e28", 1234567890123456789e28L},
            {"1234567890123456789e-27", 1234567890123456789e-27L},
            {"1234567890123456789e-28", 1234567890123456789e-28L},
            {"99999999999999999980", 99999999999999999980.0L}, // a tie, rounded up to even
            {"9999999999999999994e1", 9999999999999999994e1L}, // a tie, rounded down to even
            {"0.000000000000000000000000001", 1e-27L},
            {"000000000000000000000000000012.5", 12.5L},
            {"12.50000000000000000000000000", 12.5L},
            {"-3.3", -3.3L},
            {"1e-4940", 1e-4940L},
        };
        for (const auto& caso : casos) {
            const std::optional<long double> leido = LeeDecimal(caso.texto);
            QVERIFY2(leido && *leido == caso.valor, caso.texto);
        }
        for (const char* cero : {"-0", "-0.000e5", "-1e-5000", "0e999999999999999999999"}) {
            const std::optional<long double> leido = LeeDecimal(cero);
            QVERIFY2(leido && *leido == 0 && std::signbit(*leido) == (cero[0] == '-'), cero);
        }
    }

    // Random texts in the grammar, of every length and exponent, read to the
    // same bits as the C library reads them.
    void decimalComoLaBibliotecaC()
    {
        QLocale::setDefault(Coma);
        const locale_t localeC = newlocale(LC_ALL_MASK, "C", locale_t(0));
        QRandomGenerator azar(2024);
        const auto cifras = [&azar](int cuantas) {
            QByteArray c;
            for (int i = 0; i < cuantas; ++i)
                c += char('0' + azar.bounded(10));
            return c;
        };
        for (int caso = 0; caso < 20000; ++caso) {
            const QByteArray c = (azar.bounded(2) ? "-" : "") + cifras(azar.bounded(1, 24)) + "."
                                 + cifras(azar.bounded(0, 24)) + "e" + QByteArray::number(azar.bounded(-60, 60));
            const long double esperado = strtold_l(c.constData(), nullptr, localeC);
            const std::optional<long double> leido = LeeDecimal(QString::fromLatin1(c).replace('.', ','));
            QVERIFY2(leido && *leido == esperado, c.constData());
        }
        freelocale(localeC);
    }

    // The application object takes the C library's locale from the
    // environment; a comma there must not change how a text is read.
    void decimalNoDependeDelLocaleC()
    {
        const char* comas[] = {"es_ES.UTF-8", "es_ES.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"};
        const QByteArray anterior = std::setlocale(LC_NUMERIC, nullptr);
        const char* puesto = nullptr;
        for (const char* nombre : comas)
            if ((puesto = std::setlocale(LC_NUMERIC, nombre)))
                break;
        if (!puesto)
            QSKIP("no C locale with a decimal comma is installed");
        QLocale::setDefault(Punto);
        const std::optional<long double> leido = LeeDecimal("1.5");
        std::setlocale(LC_NUMERIC, anterior.constData());
        QVERIFY(leido);
        QVERIFY(*leido == 1.5L);
    }

    void enterosAceptados_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("valor");
        QTest::newRow("simple") << Punto << "12" << 12;
        QTest::newRow("espacios delante") << Punto << "   12" << 12;
        QTest::newRow("signo más") << Coma << "+7" << 7;
        QTest::newRow("signo menos") << Coma << "-7" << -7;
        QTest::newRow("ceros a la izquierda") << Punto << "007" << 7;
        QTest::newRow("máximo") << Punto << "2147483647" << 2147483647;
        QTest::newRow("mínimo") << Coma << "-2147483648" << int(-2147483648LL);
    }
    void enterosAceptados()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, texto);
        QFETCH(int, valor);
        QLocale::setDefault(locale);
        const std::optional<int> leido = LeeEntero(texto);
        QVERIFY(leido);
        QCOMPARE(*leido, valor);
        QCOMPARE(ConvierteEntero(texto), valor);
    }

    void enterosRechazados_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("texto");
        QTest::newRow("vacío") << Punto << "";
        QTest::newRow("solo signo") << Punto << "+";
        QTest::newRow("espacio detrás") << Punto << "12 ";
        QTest::newRow("espacio interior") << Punto << "1 2";
        QTest::newRow("decimal con punto") << Punto << "2.5";
        QTest::newRow("decimal con coma") << Coma << "2,5";
        QTest::newRow("separador final") << Punto << "2.";
        QTest::newRow("exponente") << Punto << "1e3";
        QTest::newRow("miles bajo punto") << Punto << "1,000";
        QTest::newRow("miles bajo coma") << Coma << "1.000";
        QTest::newRow("hexadecimal") << Punto << "0x10";
        QTest::newRow("hexadecimal con dólar") << Punto << "$10";
        QTest::newRow("sobre el máximo") << Punto << "2147483648";
        QTest::newRow("bajo el mínimo") << Punto << "-2147483649";
        QTest::newRow("muy largo") << Punto << "99999999999999999999999";
        QTest::newRow("cifras no latinas") << Punto << QString(QChar(0x0661)) + QChar(0x0662);
    }
    void enterosRechazados()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, texto);
        QLocale::setDefault(locale);
        QVERIFY(!LeeEntero(texto));
        try {
            ConvierteEntero(texto);
            QFAIL("no error");
        } catch (const ErrorAplicacion& e) {
            QCOMPARE(e.texto(), "'" + texto + "' is not a valid integer value");
        }
    }
};

QTEST_GUILESS_MAIN(PruebaNumeros)
#include "prueba_numeros.moc"
