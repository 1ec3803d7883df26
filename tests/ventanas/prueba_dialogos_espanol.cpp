#include "marco/dialogos.h"
#include "marco/traducciones.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

QStringList Textos(const QWidget* dialogo)
{
    QStringList textos;
    for (const QAbstractButton* boton : dialogo->findChildren<QAbstractButton*>())
        if (boton->isVisible() && !boton->text().isEmpty())
            textos << boton->text();
    for (const QLabel* etiqueta : dialogo->findChildren<QLabel*>())
        if (etiqueta->isVisible() && !etiqueta->text().isEmpty())
            textos << etiqueta->text();
    return textos;
}

// Runs an action on the dialog that the program shows next, while it waits
// for the user.
template <typename Tipo, typename Accion>
void AlMostrarse(Accion accion)
{
    QTimer::singleShot(0, [accion] {
        QTRY_VERIFY(qobject_cast<Tipo*>(QApplication::activeModalWidget()));
        accion(qobject_cast<Tipo*>(QApplication::activeModalWidget()));
    });
}

} // namespace

// The platform's own dialogs speak Spanish; expected texts are those of Qt's
// Spanish catalogue.
class PruebaDialogosEspanol : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The real dialogs are what is looked at here.
        Dialogos::FijaRespuestaDePrueba({});
        QVERIFY(InstalaTraduccionesQt());
    }

    void abrirEnEspanol()
    {
        QStringList vistos;
        AlMostrarse<QFileDialog>([&](QFileDialog* d) {
            vistos = Textos(d);
            d->reject();
        });
        const QString ruta = Dialogos::ArchivoAbrir(nullptr, "Abrir Documento", "Vantro v.w. 3.0 (*.w9b)", "w9b", {});
        QVERIFY(ruta.isEmpty());
        for (const char* texto : {"&Abrir", "Cancelar", "&Nombre de fichero:", "Ficheros de tipo:"})
            QVERIFY2(vistos.contains(QString::fromUtf8(texto)), qPrintable(vistos.join(" | ")));
        QVERIFY(!vistos.contains("Cancel"));
    }

    void guardarYReemplazarEnEspanol()
    {
        QTemporaryDir carpeta;
        const QString existente = carpeta.filePath("estudio.w9b");
        QFile archivo(existente);
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        archivo.close();
        QStringList vistos;
        QString pregunta;
        QStringList botonesPregunta;
        AlMostrarse<QFileDialog>([&](QFileDialog* d) {
            vistos = Textos(d);
            AlMostrarse<QMessageBox>([&](QMessageBox* caja) {
                pregunta = caja->text();
                for (QAbstractButton* boton : caja->buttons())
                    botonesPregunta << boton->text();
                caja->button(QMessageBox::No)->click();
            });
            static_cast<QDialog*>(d)->accept();
            d->reject();
        });
        const QString ruta =
            Dialogos::ArchivoGuardar(nullptr, "Guardar como", "Vantro v.w. 3.0 (*.w9b)", "w9b", existente);
        QVERIFY(ruta.isEmpty());
        for (const char* texto : {"&Guardar", "Cancelar", "&Nombre de fichero:"})
            QVERIFY2(vistos.contains(QString::fromUtf8(texto)), qPrintable(vistos.join(" | ")));
        QCOMPARE(pregunta, QStringLiteral("El fichero estudio.w9b ya existe.\n¿Desea reemplazarlo?"));
        botonesPregunta.sort();
        QCOMPARE(botonesPregunta, QStringList({"&No", "&Sí"}));
    }

    void cajasDelProgramaConBotonesEnEspanol()
    {
        QString boton;
        AlMostrarse<QMessageBox>([&](QMessageBox* caja) {
            boton = caja->buttons().constFirst()->text();
            caja->buttons().constFirst()->click();
        });
        Dialogos::Mensaje("Falta capturar el número de niveles.");
        QCOMPARE(boton, QStringLiteral("Aceptar"));
    }
};

QTEST_MAIN(PruebaDialogosEspanol)
#include "prueba_dialogos_espanol.moc"
