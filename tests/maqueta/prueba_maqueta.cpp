#include "validacion/bloques.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QTest>

namespace {

// A body of 1000 units from y = 100, the height chosen so that the cases
// below land exactly on its bottom edge.
const QRectF Cuerpo(50, 100, 400, 1000);

// Each element's page and top, in the order placed.
using Lugar = QPair<int, double>;
using ListaLugares = QList<Lugar>;

ListaLugares Lugares(const Maqueta& m)
{
    ListaLugares lugares;
    for (qsizetype p = 0; p < m.Paginas().size(); ++p)
        for (const Elemento& e : m.Paginas()[p])
            lugares << qMakePair(int(p), e.caja.top());
    return lugares;
}

// The texts of a page's elements, top to bottom as placed.
QStringList Textos(const PaginaMaqueta& pagina)
{
    QStringList textos;
    for (const Elemento& e : pagina)
        if (e.tipo == Elemento::Tipo::Texto)
            textos << e.texto;
    return textos;
}

} // namespace

class PruebaMaqueta : public QObject {
    Q_OBJECT

    QBuffer salida;
    QPdfWriter* pdf = nullptr;

private slots:
    void initTestCase()
    {
        salida.open(QIODevice::WriteOnly);
        pdf = new QPdfWriter(&salida);
        pdf->setResolution(1200);
    }
    void cleanupTestCase() { delete pdf; }

    // Bands placed one after another: a band goes on the next page only when
    // what is left is less than its height, so a band that ends exactly on
    // the bottom edge stays (worked out by hand from the body of 1000).
    void saltoDePagina_data()
    {
        QTest::addColumn<double>("alto");
        QTest::addColumn<int>("bandas");
        QTest::addColumn<ListaLugares>("lugares");
        QTest::newRow("tres caben, la cuarta salta")
            << 300.0 << 4 << ListaLugares{{0, 100}, {0, 400}, {0, 700}, {1, 100}};
        QTest::newRow("cuatro llenan la página justo")
            << 250.0 << 5 << ListaLugares{{0, 100}, {0, 350}, {0, 600}, {0, 850}, {1, 100}};
        QTest::newRow("una del alto del cuerpo por página")
            << 1000.0 << 2 << ListaLugares{{0, 100}, {1, 100}};
    }
    void saltoDePagina()
    {
        QFETCH(double, alto);
        QFETCH(int, bandas);
        QFETCH(ListaLugares, lugares);
        Maqueta m(Cuerpo, pdf);
        for (int i = 0; i < bandas; ++i)
            m.Linea(0, 1, m.Reserva(alto));
        QCOMPARE(Lugares(m), lugares);
    }

    // Space at the foot of a page never moves the next band further than the
    // next page's top, and a block kept together never leaves a page empty.
    void espacioYAsegura()
    {
        Maqueta m(Cuerpo, pdf);
        m.Linea(0, 1, m.Reserva(900));
        m.Espacia(500);
        QCOMPARE(m.Quedan(), 0.0);
        m.Asegura(5000);
        m.Asegura(5000);
        m.Linea(0, 1, m.Reserva(10));
        QCOMPARE(Lugares(m), (ListaLugares{{0, 100}, {1, 100}}));
        QCOMPARE(m.Paginas().size(), 2);
    }

    // A long table on small pages: every page it reaches starts with its
    // header row, every row is there once and in order, no page ends with the
    // header alone, and nothing reaches below the body.
    void tablaEntrePaginas()
    {
        Maqueta m(QRectF(0, 0, 2000, 2500), pdf);
        // One line left on the first page: too little for the header and a row.
        m.Reserva(m.Cuerpo().height() - m.AltoLinea(Fuente::Texto));
        const int filas = 120;
        Tabla(m, {{"Nivel", 0.5}, {"Valor", 0.5}}, filas,
              [](qsizetype i) { return QStringList{QString::number(i + 1), QStringLiteral("v%1").arg(i + 1)}; });
        QVERIFY(m.Paginas().size() > 3);
        QStringList valores;
        for (qsizetype p = 0; p < m.Paginas().size(); ++p) {
            const QStringList textos = Textos(m.Paginas()[p]);
            if (p == 0) {
                QVERIFY(textos.isEmpty());
                continue;
            }
            QCOMPARE(textos.mid(0, 2), (QStringList{"Nivel", "Valor"}));
            QVERIFY(textos.size() > 2);
            for (qsizetype k = 3; k < textos.size(); k += 2)
                valores << textos[k];
            for (const Elemento& e : m.Paginas()[p])
                QVERIFY2(e.caja.bottom() <= m.Cuerpo().bottom() + 1e-6, qPrintable(QString::number(p)));
        }
        QStringList esperados;
        for (int i = 1; i <= filas; ++i)
            esperados << QStringLiteral("v%1").arg(i);
        QCOMPARE(valores, esperados);
    }

    // A row taller than a page, as a file's long text makes it: cut between
    // its lines, the header row again on every page, each word once and
    // nothing below the body; the rows after it go on as usual.
    void filaMasAltaQueUnaPagina()
    {
        Maqueta m(QRectF(0, 0, 3000, 3000), pdf);
        QStringList palabras;
        for (int i = 1; i <= 400; ++i)
            palabras << QStringLiteral("p%1").arg(i);
        Tabla(m, {{"Nivel", 0.3}, {"Valor", 0.7}}, 3, [&](qsizetype i) {
            return QStringList{QString::number(i + 1), i == 1 ? palabras.join(' ') : QStringLiteral("corto")};
        });
        QVERIFY(m.Paginas().size() > 2);
        QStringList leidas;
        for (const PaginaMaqueta& pagina : m.Paginas()) {
            QCOMPARE(Textos(pagina).mid(0, 2), (QStringList{"Nivel", "Valor"}));
            for (const QString& t : Textos(pagina).mid(2))
                leidas << t.split(' ');
            for (const Elemento& e : pagina)
                QVERIFY(e.caja.bottom() <= m.Cuerpo().bottom() + 1e-6);
        }
        QCOMPARE(leidas, (QStringList{"1", "corto", "2"} << palabras << QStringList{"3", "corto"}));
    }

    // Lines broken at spaces, a word wider than the line broken inside it,
    // and none wider than the line.
    void parte()
    {
        Maqueta m(Cuerpo, pdf);
        const double ancho = m.Medidas(Fuente::Texto).horizontalAdvance(QStringLiteral("abcdefghij"));
        const QStringList lineas = m.Parte(QStringLiteral("uno dos tres cuatro abcdefghijabcdefghijabc fin"),
                                           Fuente::Texto, ancho);
        QCOMPARE(lineas.join(QString()).remove(' '), QStringLiteral("unodostrescuatroabcdefghijabcdefghijabcfin"));
        QVERIFY(lineas.contains(QStringLiteral("abcdefghij")));
        for (const QString& l : lineas)
            QVERIFY2(m.Medidas(Fuente::Texto).horizontalAdvance(l) <= ancho, qPrintable(l));
        QCOMPARE(m.Parte(QString(), Fuente::Texto, ancho), QStringList{QString()});
    }
};

QTEST_MAIN(PruebaMaqueta)
#include "prueba_maqueta.moc"
