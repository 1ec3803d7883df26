// The four pages printed to PDF at two resolutions, every text read back with
// its position and compared with the line and column the layouts give.
#include "hojas_prueba.h"
#include "texto_pdf.h"

#include "informe/organizacion.h"
#include "calculo/error_aplicacion.h"
#include "impresion/paginas_deskjet.h"
#include "impresion/paginas_lasser.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>

namespace {

using Rutina = std::function<void(QPainter&)>;

// A record whose values show the number format's cases; tPendiente and
// desvOrdenada hold values that must not be printed.
TResultados ResultadosDePrueba()
{
    TResultados r;
    r.promedioBlancos = 0;
    r.desvBlancos = 1234567;
    r.pendiente = 0.00001234;
    r.limSupPendiente = 0.0001234;
    r.limInfPendiente = -0.0066666667;
    r.tPendiente = 777;
    r.ordenada = 94.825859;
    r.limSupOrdenada = 999999.7;
    r.limInfOrdenada = 999999.4;
    r.desvOrdenada = 888;
    r.desvRegresion = 1.0066666;
    r.coefVariacion = 0.104;
    r.coefDeterminacion = 0.0001;
    r.limDeteccion = 0.0373766;
    r.limCuantificacion = 0.113262;
    return r;
}

const QString firmaRealizo = "Realizó:_____________________________";
const QString firmaReviso = "Revisó:_____________________________";

QList<Esperado> GeneralLasser()
{
    QList<Esperado> e{
        Centro(NombreOrganizacion(), 2),
        Centro("Control de Calidad", 3),
        Centro("Límite de Detección y Cuantificación del Método", 4),
        Centro("Información General", 7),
        En("Variabilidad", 45, 8),
        En("Blancos", 45, 9),
        En("Nombre del método: Plomo por absorción atómica", 45, 10),
        En("Nombre del Analista: M. Pérez", 45, 11),
        En("Fecha:", 45, 12),
        En("Unidades de la cantidad adicionada: mg", 45, 13),
        En("Unidades de la cantidad recuperada: ppm", 45, 14),
        En("Número de determinaciones del blanco:", 45, 16),
        En("5", 45, 17),
        En("Blancos", 90, 19),
        En("Número de niveles de cantidad adicionada:", 45, 27),
        En("3", 45, 28),
        En("Valor >>", 45, 31),
        En("Replicación >>", 45, 32),
        En("ppm", 120, 35),
        En(firmaRealizo, 45, 56),
        En(firmaReviso, 225, 56),
        Derecha("VANTRO v.w. 3.1", 58),
    };
    for (int i = 1; i <= 5; ++i)
        e << En(QString("%1 >>").arg(i), 45, 19 + i) << En(QString("0.1%1").arg(i), 90, 19 + i);
    for (int k = 1; k <= 3; ++k)
        e << En(QString("Nivel %1").arg(k), 45 + 55 * k, 30) << En(QString::number(k), 45 + 55 * k, 31)
          << En("3", 45 + 55 * k, 32);
    for (int r = 1; r <= 9; ++r) {
        const int nivel = (r - 1) / 3 + 1, replica = (r - 1) % 3 + 1;
        e << En(QString("Nivel %1 , Replica %2").arg(nivel).arg(replica), 45, 35 + r)
          << En(QString("%1.0%2").arg(nivel).arg(replica), 120, 35 + r);
    }
    return e;
}

QList<Esperado> GeneralDeskjet()
{
    QList<Esperado> e{
        Centro("Quenvora", 5),
        Centro("Control de Calidad", 6),
        Centro("LÍMITE DE DETECCIÓN Y CUANTIFICACIÓN DEL MÉTODO", 7),
        Centro("INFORMACIÓN GENERAL", 10),
        En("VARIABILIDAD", 2, 12),
        En("Blancos", 2, 13),
        En("Nombre del método: Plomo por absorción atómica", 3, 15),
        En("Nombre del Analista: M. Pérez", 3, 16),
        En("Fecha:", 3, 17),
        En("Unidades de la cantidad adicionada: mg", 3, 18),
        En("Unidades de la cantidad recuperada: ppm", 3, 19),
        En("Número de determinaciones del blanco:", 3, 21),
        En("5", 3, 22),
        En("Blancos", 28, 24),
        En("Número de niveles de cantidad adicionada:", 3, 32),
        En("3", 3, 33),
        En("Valor >>", 3, 36),
        En("ppm", 43, 40),
        Derecha("VANTRO v.w. 3.1", 52),
    };
    for (int i = 1; i <= 5; ++i)
        e << En(QString("%1 >>").arg(i), 3, 24 + i) << En(QString("0.1%1").arg(i), 28, 24 + i);
    for (int k = 1; k <= 3; ++k)
        e << En(QString("Nivel %1").arg(k), 3 + 25 * k, 35) << En(QString::number(k), 3 + 25 * k, 36);
    for (int r = 1; r <= 9; ++r) {
        const int nivel = (r - 1) / 3 + 1, replica = (r - 1) % 3 + 1;
        e << En(QString("Nivel %1 , Replica %2").arg(nivel).arg(replica), 3, 40 + r)
          << En(QString("%1.0%2").arg(nivel).arg(replica), 43, 40 + r);
    }
    return e;
}

QList<Esperado> LimitesLasser()
{
    return {
        Centro(NombreOrganizacion(), 2),
        Centro("Control de Calidad", 3),
        Centro("Límite de Detección y Cuantificación del Método", 4),
        Centro("Variabilidad con respecto a \"Blancos\"", 11),
        En("Promedio Aritmético de los Blancos = 0", 45, 13),
        En("Desviación Estándar de los Blancos = 1.23457E6", 45, 14),
        En("Pendiente = 1.234E-5", 45, 16),
        En("Límite Superior del Intervalo de Confianza = 0.0001234", 45, 17),
        En("Límite Inferior del Intervalo de Confianza = -0.00666667", 45, 18),
        En("Ordenada al Origen = 94.8259", 45, 20),
        En("Límite Superior del Intervalo de Confianza de la Ordenada al Origen = 1E6", 45, 21),
        En("Límite Inferior del Intervalo de Confianza de la Ordenada al Origen = 999999", 45, 22),
        En("Desviación Estándar de Regresión = 1.00667", 45, 24),
        En("Coeficiente de Variación = 0.104", 45, 25),
        En("Coeficiente de Determinación = 0.0001", 45, 26),
        En("Límite de Detección \"Blancos\" = 0.0373766 mg", 45, 28),
        En("Límite de Cuantificación \"Blancos\" = 0.113262 mg", 45, 29),
        En("Nombre del método: Plomo por absorción atómica", 45, 45),
        En("Nombre del Analista: M. Pérez", 45, 46),
        En("Unidades de la cantidad adicionada: mg", 45, 47),
        En("Unidades de la cantidad recuperada: ppm", 45, 48),
        En("Fecha:", 45, 49),
        En(firmaRealizo, 45, 56),
        En(firmaReviso, 225, 56),
        Derecha("VANTRO v.w. 3.1", 58),
    };
}

QList<Esperado> LimitesDeskjet()
{
    return {
        Centro("Quenvora", 5),
        Centro("Control de Calidad", 6),
        Centro("LÍMITE DE DETECCIÓN Y CUANTIFICACIÓN DEL MÉTODO", 7),
        Centro("Variabilidad con respecto a \"Blancos\"", 11),
        En("PROMEDIO ARITMÉTICO DE LOS BLANCOS = 0", 3, 13),
        En("DESVIACIÓN ESTÁNDAR DE LOS BLANCOS = 1.23457E6", 3, 14),
        En("PENDIENTE = 1.234E-5", 3, 16),
        En("LÍMITE SUPERIOR DEL INTERVALO DE CONFIANZA = 0.0001234", 3, 17),
        En("LÍMITE INFERIOR DEL INTERVALO DE CONFIANZA = -0.00666667", 3, 18),
        En("ORDENADA AL ORIGEN = 94.8259", 3, 20),
        En("LÍMITE SUPERIOR DEL INTERVALO DE CONFIANZA DE LA ORDENADA AL ORIGEN = 1E6", 3, 21),
        En("LÍMITE INFERIOR DEL INTERVALO DE CONFIANZA DE LA ORDENADA AL ORIGEN = 999999", 3, 22),
        En("DESVIACIÓN ESTÁNDAR DE REGRESIÓN = 1.00667", 3, 24),
        En("COEFICIENTE DE VARIACIÓN = 0.104", 3, 25),
        En("COEFICIENTE DE DETERMINACIÓN = 0.0001", 3, 26),
        En("LÍMITE DE DETECCIÓN \"Blancos\" = 0.0373766 mg", 3, 27),
        En("LÍMITE DE CUANTIFICACIÓN \"Blancos\" = 0.113262 mg", 3, 28),
        En("Nombre del método:", 3, 34),
        En("Plomo por absorción atómica", 3, 35),
        En("Nombre del Analista:", 3, 36),
        En("M. Pérez", 3, 37),
        En("Fecha:", 3, 38),
        Derecha("VANTRO v.w. 3.1", 41),
    };
}

} // namespace

class PruebaPaginas : public QObject {
    Q_OBJECT

    QTemporaryDir carpeta;

    // Prints a page into a PDF on A4 with 10 mm margins at `ppp` pixels per
    // inch and reads it back; the page must be the file's only page.
    Pagina Imprime(const Rutina& rutina, int ppp)
    {
        const QString archivo = carpeta.filePath(QString("pagina_%1.pdf").arg(ppp));
        QPdfWriter escritor(archivo);
        escritor.setResolution(ppp);
        escritor.setPageSize(QPageSize(QPageSize::A4));
        escritor.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        const int ancho = escritor.width();
        {
            QPainter pintor(&escritor);
            rutina(pintor);
        }
        const QList<QList<Palabra>> paginas = LeePdf(archivo);
        // The printable area starts on a whole device pixel.
        const QPoint origen = escritor.pageLayout().paintRectPixels(ppp).topLeft();
        return {paginas.value(0), paginas.size(), origen.x() * 72.0 / ppp, origen.y() * 72.0 / ppp, ppp, ancho,
                qRound(12 * ppp / 72.0)};
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English));
        QVERIFY(carpeta.isValid());
    }

    void textos_data()
    {
        QTest::addColumn<Rutina>("rutina");
        QTest::addColumn<QList<Esperado>>("esperados");
        QTest::addColumn<int>("ppp");
        QTest::addColumn<qint64>("lineaFecha");
        QTest::addColumn<qint64>("lineaVacia");
        const HojaEstudio hoja = HojaDePrueba(5, 3, 3);
        const TResultados r = ResultadosDePrueba();
        // Each family at its own resolution and at another one: the laser
        // pages also at 300, where the right-hand columns fall off the paper;
        // the deskjet pages also at 150, since at finer ones their columns
        // overlap.
        for (int ppp : {300, 600}) {
            QTest::addRow("general lasser %d", ppp)
                << Rutina([=](QPainter& p) { ImprimeGeneralLasser(p, hoja); }) << GeneralLasser() << ppp
                << qint64(12) << qint64(0);
            QTest::addRow("limites lasser %d", ppp)
                << Rutina([=](QPainter& p) { ImprimeLimitesLasser(p, hoja, r); }) << LimitesLasser() << ppp
                << qint64(49) << qint64(0);
        }
        for (int ppp : {150, 300}) {
            QTest::addRow("general deskjet %d", ppp)
                << Rutina([=](QPainter& p) { ImprimeGeneralDeskjet(p, hoja); }) << GeneralDeskjet() << ppp
                << qint64(17) << qint64(0);
            QTest::addRow("limites deskjet %d", ppp)
                << Rutina([=](QPainter& p) { ImprimeLimitesDeskjet(p, hoja, r); }) << LimitesDeskjet() << ppp
                << qint64(38) << qint64(39);
        }
    }

    // Every text on its line and at its place.
    void textos()
    {
        QFETCH(Rutina, rutina);
        QFETCH(QList<Esperado>, esperados);
        QFETCH(int, ppp);
        const Pagina pagina = Imprime(rutina, ppp);
        QCOMPARE(pagina.paginasDelArchivo, 1);
        CompruebaLugares(pagina, esperados);
        if (QTest::currentTestFailed())
            return;
        // An empty field prints its label alone (or, on its own line, nothing).
        QFETCH(qint64, lineaFecha);
        QFETCH(qint64, lineaVacia);
        QCOMPARE(pagina.EnLinea(lineaFecha).size(), 1);
        if (lineaVacia > 0)
            QVERIFY(pagina.EnLinea(lineaVacia).isEmpty());
        // tPendiente and desvOrdenada are not printed.
        for (const Palabra& p : pagina.palabras)
            QVERIFY2(p.texto != "777" && p.texto != "888", qPrintable(p.texto));
    }

    // Lines lie 12 points apart at every resolution: the first and the last
    // line of the results list, 16 lines apart, measured on the page.
    void mismoInterlineado()
    {
        const HojaEstudio hoja = HojaDePrueba(5, 3, 3);
        QList<double> distancias;
        for (int ppp : {300, 600}) {
            const Pagina p = Imprime([&](QPainter& pintor) { ImprimeLimitesLasser(pintor, hoja, ResultadosDePrueba()); },
                                     ppp);
            const QList<Palabra> primera = p.EnLinea(13), ultima = p.EnLinea(29);
            QVERIFY(!primera.isEmpty() && !ultima.isEmpty());
            distancias << ultima.first().yMin - primera.first().yMin;
        }
        QVERIFY(qAbs(distancias[0] - 16 * 12) < 0.5);
        QVERIFY(qAbs(distancias[1] - 16 * 12) < 0.5);
    }

    void filasMasAllaDelPie_data()
    {
        QTest::addColumn<Rutina>("rutina");
        QTest::addColumn<int>("ppp");
        QTest::addColumn<QList<Esperado>>("presentes");
        QTest::addColumn<QList<Esperado>>("ausentes");
        const HojaEstudio hoja = HojaDePrueba(10, 10, 3);
        // 10 blanks and 30 replicates: laser data rows on lines 41 to 70,
        // drawn over the signatures; the page holds about 65 lines.
        QTest::newRow("lasser")
            << Rutina([=](QPainter& p) { ImprimeGeneralLasser(p, hoja); }) << 600
            << QList<Esperado>{En(firmaRealizo, 45, 56), En("Nivel 8 , Replica 3", 45, 64),
                               En("Nivel 5", 45 + 55 * 5, 35)}
            << QList<Esperado>{En("Nivel 10 , Replica 3", 45, 70), En("Nivel 7", 45 + 55 * 7, 35)};
        // Deskjet data rows on lines 46 to 75, footer on line 78.
        QTest::newRow("deskjet")
            << Rutina([=](QPainter& p) { ImprimeGeneralDeskjet(p, hoja); }) << 300
            << QList<Esperado>{En("Nivel 7 , Replica 1", 3, 64), En("Nivel 7", 3 + 25 * 7, 40)}
            << QList<Esperado>{En("Nivel 10 , Replica 3", 3, 75), Derecha("VANTRO v.w. 3.1", 78),
                               En("Nivel 10", 3 + 25 * 10, 40)};
    }

    // Rows the counts place past the bottom are left off; the page is never
    // split, and the level columns beyond the width are left off too.
    void filasMasAllaDelPie()
    {
        QFETCH(Rutina, rutina);
        QFETCH(int, ppp);
        QFETCH(QList<Esperado>, presentes);
        QFETCH(QList<Esperado>, ausentes);
        const Pagina pagina = Imprime(rutina, ppp);
        QCOMPARE(pagina.paginasDelArchivo, 1);
        for (const Esperado& e : presentes)
            QVERIFY2(pagina.Busca(e.texto, e.linea), qPrintable(e.texto));
        for (const Esperado& e : ausentes)
            QVERIFY2(!pagina.Busca(e.texto, e.linea), qPrintable(e.texto));
    }

    void reglas_data()
    {
        QTest::addColumn<Rutina>("rutina");
        QTest::addColumn<QList<int>>("lineas");  // rules, in pixels at 300 per inch (L = 50)
        const HojaEstudio hoja = HojaDePrueba(5, 3, 3);
        const TResultados r = ResultadosDePrueba();
        QTest::newRow("general lasser") << Rutina([=](QPainter& p) { ImprimeGeneralLasser(p, hoja); })
                                        << QList<int>{5 * 50 + 21, 59 * 50};
        QTest::newRow("limites lasser") << Rutina([=](QPainter& p) { ImprimeLimitesLasser(p, hoja, r); })
                                        << QList<int>{5 * 50 + 21, 59 * 50};
        QTest::newRow("general deskjet") << Rutina([=](QPainter& p) { ImprimeGeneralDeskjet(p, hoja); })
                                         << QList<int>{8 * 50 + 21, 53 * 50};
        QTest::newRow("limites deskjet") << Rutina([=](QPainter& p) { ImprimeLimitesDeskjet(p, hoja, r); })
                                         << QList<int>{8 * 50 + 21, 43 * 50};
    }

    // The rules run across the whole printable width on their pixel rows; the
    // rows next to them stay blank at both ends.
    void reglas()
    {
        QFETCH(Rutina, rutina);
        QFETCH(QList<int>, lineas);
        QImage imagen(2400, 3300, QImage::Format_RGB32);
        imagen.fill(Qt::white);
        imagen.setDotsPerMeterX(qRound(300 / 0.0254));
        imagen.setDotsPerMeterY(qRound(300 / 0.0254));
        {
            QPainter pintor(&imagen);
            rutina(pintor);
        }
        for (int y : lineas) {
            for (int x : {0, 1200, 2399})
                QVERIFY2(qGray(imagen.pixel(x, y)) < 128, qPrintable(QString("%1,%2").arg(x).arg(y)));
            for (int x : {0, 2399})
                QVERIFY(qGray(imagen.pixel(x, y - 1)) > 128 && qGray(imagen.pixel(x, y + 1)) > 128);
        }
    }

    void errorDeConversion_data()
    {
        QTest::addColumn<QString>("blanco");
        QTest::addColumn<QString>("nivel");
        QTest::addColumn<QString>("replicas");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("blancos") << "cinco" << "3" << "3" << "'cinco' is not a valid integer value";
        QTest::newRow("niveles") << "5" << "" << "3" << "'' is not a valid integer value";
        QTest::newRow("replicas") << "5" << "3" << "3.5" << "'3.5' is not a valid integer value";
        QTest::newRow("mas niveles que columnas") << "5" << "4" << "3" << "'' is not a valid integer value";
    }

    // A count that is not an integer stops the general pages with the
    // conversion error.
    void errorDeConversion()
    {
        QFETCH(QString, blanco);
        QFETCH(QString, nivel);
        QFETCH(QString, replicas);
        QFETCH(QString, mensaje);
        HojaEstudio hoja = HojaDePrueba(5, 3, 3);
        hoja.estudio.blanco = blanco;
        hoja.estudio.nivel = nivel;
        hoja.stgnivel = CeldasRejilla({{"", "Valor >>", "Replicación >>"}, {"Nivel 1", "1", "3"},
                                       {"Nivel 2", "2", replicas}, {"Nivel 3", "3", "3"}});
        for (const auto& rutina : {Rutina([&](QPainter& p) { ImprimeGeneralLasser(p, hoja); }),
                                   Rutina([&](QPainter& p) { ImprimeGeneralDeskjet(p, hoja); })}) {
            QPicture dibujo;
            QPainter pintor(&dibujo);
            try {
                rutina(pintor);
                QFAIL("la página no se detuvo");
            } catch (const ErrorAplicacion& error) {
                QCOMPARE(error.texto(), mensaje);
            }
        }
    }

    // Counts far beyond any page are drawn as quickly as a small study: what
    // lies beyond the page is not drawn at all.
    void cuentasEnormes()
    {
        HojaEstudio hoja = HojaDePrueba(5, 3, 3);
        hoja.estudio.blanco = "2147483647";
        hoja.stgnivel = CeldasRejilla({{"", "Valor >>", "Replicación >>"}, {"Nivel 1", "1", "2147483647"},
                                       {"Nivel 2", "2", "2147483647"}, {"Nivel 3", "3", "2147483647"}});
        QElapsedTimer reloj;
        reloj.start();
        const Pagina pagina = Imprime([&](QPainter& p) { ImprimeGeneralDeskjet(p, hoja); }, 300);
        QVERIFY(pagina.Busca("5 >>", 29));
        QVERIFY(reloj.elapsed() < 10000);
    }
};

QTEST_MAIN(PruebaPaginas)
#include "prueba_paginas.moc"
