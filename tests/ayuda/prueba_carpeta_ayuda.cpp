// Which help folder the program uses: the installed pages beside an installed
// program, the built-in folder for a program that has none beside it.
#include "ayuda/carpeta_ayuda.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class PruebaCarpetaAyuda : public QObject {
    Q_OBJECT

private slots:
    void Eleccion_data();
    void Eleccion();
};

void PruebaCarpetaAyuda::Eleccion_data()
{
    QTest::addColumn<bool>("creaCarpeta");
    QTest::addColumn<QString>("pagina");
    QTest::addColumn<bool>("usaInstalada");
    QTest::newRow("instalada con su contenido") << true << "contenido.html" << true;
    QTest::newRow("carpeta instalada sin la página de contenido") << true << "otra.html" << false;
    QTest::newRow("sin carpeta instalada (árbol de compilación)") << false << QString() << false;
}

void PruebaCarpetaAyuda::Eleccion()
{
    QFETCH(bool, creaCarpeta);
    QFETCH(QString, pagina);
    QFETCH(bool, usaInstalada);
    QTemporaryDir prefijo;
    QVERIFY(prefijo.isValid());
    const QDir raiz(prefijo.path());
    const QString programa = raiz.filePath(QStringLiteral(DESTINO_PROGRAMA));
    const QString ayuda = raiz.filePath(QStringLiteral(DESTINO_AYUDA));
    QVERIFY(raiz.mkpath(programa));
    if (creaCarpeta) {
        QVERIFY(raiz.mkpath(ayuda));
        QFile f(QDir(ayuda).filePath(pagina));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QString compilada = QStringLiteral("/carpeta/de/compilacion/ayuda");
    const QString elegida = EligeCarpetaAyuda(programa, compilada);
    QCOMPARE(elegida, usaInstalada ? QDir::cleanPath(ayuda) : compilada);
}

QTEST_GUILESS_MAIN(PruebaCarpetaAyuda)
#include "prueba_carpeta_ayuda.moc"
