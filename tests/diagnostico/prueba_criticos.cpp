#include "diagnostico/distribuciones.h"
#include "diagnostico/shapiro_wilk.h"

#include <QTest>

#include <cmath>

// The critical values derived from the distributions, against published tables.
class PruebaCriticos : public QObject {
    Q_OBJECT

private slots:
    // Eisenhart, Hastay and Wallis (1947), Techniques of Statistical Analysis,
    // table of the upper 5 % points of Cochran's C, four decimals.
    void cochranContraLaTablaPublicada_data()
    {
        QTest::addColumn<int>("niveles");
        QTest::addColumn<int>("replicas");
        QTest::addColumn<double>("publicado");
        const struct { int k, n; double c; } tabla[] = {
            {2, 2, 0.9985}, {2, 3, 0.9750}, {3, 2, 0.9669}, {3, 3, 0.8709}, {3, 4, 0.7977},
            {3, 5, 0.7457}, {4, 2, 0.9065}, {4, 3, 0.7679}, {4, 4, 0.6841}, {4, 5, 0.6287},
            {5, 2, 0.8412}, {5, 3, 0.6838}, {5, 4, 0.5981}, {5, 5, 0.5441}, {10, 2, 0.6020},
            {10, 3, 0.4450},
        };
        for (const auto& f : tabla)
            QTest::addRow("k=%d n=%d", f.k, f.n) << f.k << f.n << f.c;
    }
    void cochranContraLaTablaPublicada()
    {
        QFETCH(int, niveles);
        QFETCH(int, replicas);
        QFETCH(double, publicado);
        QVERIFY2(std::fabs(CriticoCochran(niveles, replicas) - publicado) <= 0.0003,
                 qPrintable(QString::number(CriticoCochran(niveles, replicas), 'g', 8)));
    }

    // Grubbs (1969), Technometrics 11, table I, two-sided 5 % (one-sided 2.5 %).
    void grubbsContraLaTablaPublicada_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("publicado");
        const double tabla[] = {1.155, 1.481, 1.715, 1.887, 2.020, 2.126, 2.215, 2.290};
        for (int i = 0; i < int(std::size(tabla)); ++i)
            QTest::addRow("n=%d", i + 3) << i + 3 << tabla[i];
    }
    void grubbsContraLaTablaPublicada()
    {
        QFETCH(int, n);
        QFETCH(double, publicado);
        QVERIFY2(std::fabs(CriticoGrubbs(n) - publicado) <= 0.001,
                 qPrintable(QString::number(CriticoGrubbs(n), 'g', 8)));
    }

    void cuantilesDeTablasClasicas()
    {
        QCOMPARE(std::round(CuantilF(0.95, 1, 6) * 1e4) / 1e4, 5.9874);
        QCOMPARE(std::round(CuantilF(0.95, 18, 20) * 1e2) / 1e2, 2.15);
        QCOMPARE(std::round(CuantilT(0.975, 7) * 1e4) / 1e4, 2.3646);
        QCOMPARE(std::round(CuantilNormal(0.95) * 1e4) / 1e4, 1.6449);
        QCOMPARE(std::round(ColaSuperiorNormal(1.959964) * 1e4) / 1e4, 0.025);
    }

    // Three values have an exact distribution, P(W ≤ w) = (6/π)(asin √w − π/3),
    // so the 5 % point is sin²(60° + 1.5°). Above three, Royston's approximation
    // stays within 0.015 of Shapiro and Wilk's (1965) table 6.
    void criticoDeShapiroWilk_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("publicado");
        QTest::addColumn<double>("tolerancia");
        const double s = std::sin((60 + 1.5) * M_PI / 180);
        QTest::newRow("n=3 exacto") << 3 << s * s << 1e-9;
        const struct { int n; double w; } tabla[] = {{4, 0.748}, {5, 0.762}, {7, 0.803}, {9, 0.829},
                                                     {10, 0.842}, {20, 0.905}, {40, 0.940}, {50, 0.947}};
        for (const auto& f : tabla)
            QTest::addRow("n=%d", f.n) << f.n << f.w << 0.015;
    }
    void criticoDeShapiroWilk()
    {
        QFETCH(int, n);
        QFETCH(double, publicado);
        QFETCH(double, tolerancia);
        std::vector<long double> valores;
        for (int i = 0; i < n; ++i)
            valores.push_back(i * i);
        const PruebaNormalidad p = ShapiroWilk(valores);
        QVERIFY(p.Aplicada());
        QVERIFY2(std::fabs(p.critico - publicado) <= tolerancia, qPrintable(QString::number(p.critico, 'g', 8)));
    }

    // Shapiro and Wilk's (1965) own example, the weights of eleven men: they
    // publish W = 0.79; W and p to more digits from an independent
    // implementation of Royston's algorithm (AS R94).
    void ejemploDeShapiroYWilk()
    {
        const PruebaNormalidad p =
            ShapiroWilk({148, 154, 158, 160, 161, 162, 166, 170, 182, 195, 236});
        QVERIFY(p.Aplicada());
        QCOMPARE(std::round(p.estadistico * 100) / 100, 0.79);
        QVERIFY(std::fabs(p.estadistico - 0.78881479) < 2e-7);
        QVERIFY(std::fabs(p.p - 0.00670383) < 1e-7);
        QVERIFY(p.significativa);
    }

    void shapiroWilkFueraDeAlcance()
    {
        QVERIFY(!ShapiroWilk({1, 2}).Aplicada());
        QVERIFY(!ShapiroWilk({5, 5, 5, 5}).Aplicada());
        QVERIFY(!ShapiroWilk(std::vector<long double>(5001, 1)).Aplicada());
    }
};

QTEST_GUILESS_MAIN(PruebaCriticos)
#include "prueba_criticos.moc"
