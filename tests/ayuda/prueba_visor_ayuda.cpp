// The help window: what each request shows, the keyword search, back and
// forward, and a missing folder or page reported in the window itself.
#include "ayuda/ventana_ayuda.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

namespace {

void Escribe(const QTemporaryDir& dir, const QString& archivo, const QString& html)
{
    QFile f(dir.filePath(archivo));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(html.toUtf8());
}

QString Pagina(const QString& titulo, int tema, const QString& claves, const QString& cuerpo)
{
    return QStringLiteral("<html><head><title>%1</title><meta name=\"tema\" content=\"%2\">"
                          "<meta name=\"keywords\" content=\"%3\"></head><body>%4</body></html>")
        .arg(titulo).arg(tema).arg(claves, cuerpo);
}

// A small help folder: contents, two topics, the help on help, and a link to
// a page that is not there.
struct Carpeta {
    QTemporaryDir dir;
    Carpeta()
    {
        Escribe(dir, "contenido.html",
                Pagina("Contenido", 0, "", "<a href=\"resultados.html\">R</a> <a href=\"archivo.html\">A</a> "
                                           "<a href=\"falta.html\">F</a>"));
        Escribe(dir, "resultados.html", Pagina("Resultados", 11, "límite de detección, pendiente", "texto de resultados"));
        Escribe(dir, "archivo.html", Pagina("Menú Archivo", 1, "guardar, Límite de detección", "texto de archivo"));
        Escribe(dir, "uso_de_la_ayuda.html", Pagina("Cómo usar la ayuda", 0, "ayuda", "texto de uso"));
    }
};

QStringList Visibles(const QListWidget* lista)
{
    QStringList textos;
    for (int i = 0; i < lista->count(); ++i) {
        if (!lista->item(i)->isHidden())
            textos << lista->item(i)->text();
    }
    return textos;
}

bool HayCajaDeMensaje()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox*>(w))
            return true;
    }
    return false;
}

} // namespace

class PruebaVisorAyuda : public QObject {
    Q_OBJECT
private slots:
    void cadaPeticionMuestraSuPagina_data()
    {
        QTest::addColumn<unsigned>("codigo");
        QTest::addColumn<int>("tema");
        QTest::addColumn<QString>("pagina");
        QTest::addRow("contenido") << CodigoAyuda::HELP_CONTENTS << 0 << "contenido.html";
        QTest::addRow("ayuda sobre la ayuda") << CodigoAyuda::HELP_HELPONHELP << 0 << "uso_de_la_ayuda.html";
        QTest::addRow("tema 11") << CodigoAyuda::HELP_CONTEXT << 11 << "resultados.html";
        QTest::addRow("tema 1") << CodigoAyuda::HELP_CONTEXT << 1 << "archivo.html";
    }
    void cadaPeticionMuestraSuPagina()
    {
        QFETCH(unsigned, codigo);
        QFETCH(int, tema);
        QFETCH(QString, pagina);
        Carpeta carpeta;
        TVentanaAyuda ventana(carpeta.dir.path());
        ventana.Atiende({codigo, tema, {}});
        QVERIFY(ventana.isVisible());
        QCOMPARE(ventana.PaginaActual(), pagina);
        // The contents list marks the page shown.
        QCOMPARE(ventana.findChild<QListWidget*>("contenido")->currentItem()->data(Qt::UserRole).toString(), pagina);
    }

    void busquedaSinClaveAbreLaListaCompletaSinElegir()
    {
        Carpeta carpeta;
        TVentanaAyuda ventana(carpeta.dir.path());
        ventana.Atiende({CodigoAyuda::HELP_CONTEXT, 11, {}});
        auto* busqueda = ventana.findChild<QLineEdit*>("busqueda");
        busqueda->setText("pendiente");
        ventana.Atiende({CodigoAyuda::HELP_PARTIALKEY, 0, {}});
        QCOMPARE(ventana.findChild<QTabWidget*>("pestanas")->currentIndex(), 1);
        QCOMPARE(busqueda->text(), QString());
        const auto* claves = ventana.findChild<QListWidget*>("claves");
        QCOMPARE(claves->currentItem(), nullptr);
        // Keywords once each, whatever their case, in Spanish order.
        QCOMPARE(Visibles(claves), QStringList({"ayuda", "guardar", "límite de detección", "pendiente"}));
        QCOMPARE(ventana.PaginaActual(), QString("resultados.html"));
    }

    void laBusquedaIgnoraMayusculasYAcentos()
    {
        Carpeta carpeta;
        TVentanaAyuda ventana(carpeta.dir.path());
        ventana.Atiende({CodigoAyuda::HELP_PARTIALKEY, 0, {}});
        ventana.findChild<QLineEdit*>("busqueda")->setText("LIMITE");
        auto* claves = ventana.findChild<QListWidget*>("claves");
        QCOMPARE(Visibles(claves), QStringList({"límite de detección"}));
        // A keyword of two pages lists both and waits for a choice.
        claves->setCurrentRow(2);
        const auto* encontradas = ventana.findChild<QListWidget*>("encontradas");
        QCOMPARE(encontradas->count(), 2);
        QCOMPARE(ventana.PaginaActual(), QString());
        // A keyword of one page opens it.
        ventana.findChild<QLineEdit*>("busqueda")->clear();
        claves->setCurrentRow(3);
        QCOMPARE(ventana.PaginaActual(), QString("resultados.html"));
    }

    void atrasYAdelante()
    {
        Carpeta carpeta;
        TVentanaAyuda ventana(carpeta.dir.path());
        auto* atras = ventana.findChild<QToolButton*>("atras");
        auto* adelante = ventana.findChild<QToolButton*>("adelante");
        ventana.Atiende({CodigoAyuda::HELP_CONTENTS, 0, {}});
        QVERIFY(!atras->isEnabled());
        ventana.Atiende({CodigoAyuda::HELP_CONTEXT, 1, {}});
        QVERIFY(atras->isEnabled());
        atras->click();
        QCOMPARE(ventana.PaginaActual(), QString("contenido.html"));
        QVERIFY(adelante->isEnabled());
        adelante->click();
        QCOMPARE(ventana.PaginaActual(), QString("archivo.html"));
    }

    void faltaLaCarpeta()
    {
        TVentanaAyuda ventana(QDir::tempPath() + "/no-existe-esta-ayuda");
        for (unsigned codigo : {CodigoAyuda::HELP_CONTENTS, CodigoAyuda::HELP_CONTEXT, CodigoAyuda::HELP_PARTIALKEY,
                                CodigoAyuda::HELP_HELPONHELP}) {
            ventana.Atiende({codigo, 11, {}});
            QVERIFY(ventana.isVisible());
            QVERIFY(ventana.TextoActual().contains("No se encuentra la ayuda del programa en la carpeta"));
            QVERIFY(ventana.TextoActual().contains("no-existe-esta-ayuda"));
        }
        QVERIFY(!HayCajaDeMensaje());
    }

    void faltaUnaPaginaOUnTema()
    {
        Carpeta carpeta;
        TVentanaAyuda ventana(carpeta.dir.path());
        ventana.Atiende({CodigoAyuda::HELP_CONTEXT, 99, {}});
        QVERIFY(ventana.TextoActual().contains("La ayuda no tiene el tema número 99."));
        QCOMPARE(ventana.PaginaActual(), QString());
        // The page it showed before the notice comes back when asked for again.
        ventana.Atiende({CodigoAyuda::HELP_CONTENTS, 0, {}});
        ventana.Atiende({CodigoAyuda::HELP_CONTEXT, 99, {}});
        ventana.Atiende({CodigoAyuda::HELP_CONTENTS, 0, {}});
        QVERIFY(ventana.TextoActual().contains("R A F"));
        // A link to a page that is not in the folder.
        ventana.findChild<QTextBrowser*>("texto")->setSource(QUrl::fromLocalFile(carpeta.dir.filePath("falta.html")));
        QVERIFY(ventana.TextoActual().contains("No se encuentra la página"));
        QVERIFY(!HayCajaDeMensaje());
    }

    void elIndiceSeHaceDeLasClaves()
    {
        Carpeta carpeta;
        TVentanaAyuda ventana(carpeta.dir.path());
        ventana.Atiende({CodigoAyuda::HELP_CONTENTS, 0, {}});
        ventana.findChild<QToolButton*>("indice")->click();
        QCOMPARE(ventana.PaginaActual(), QString("indice.html"));
        QVERIFY(ventana.TextoActual().contains("límite de detección: Resultados, Menú Archivo"));
    }

    void laAyudaDelProgramaSeAbre()
    {
        TVentanaAyuda ventana(QStringLiteral(PAGINAS_AYUDA));
        ventana.Atiende({CodigoAyuda::HELP_CONTEXT, 11, {}});
        QVERIFY(ventana.TextoActual().contains("LÍMITE DE DETECCIÓN"));
    }
};

QTEST_MAIN(PruebaVisorAyuda)
#include "prueba_visor_ayuda.moc"
