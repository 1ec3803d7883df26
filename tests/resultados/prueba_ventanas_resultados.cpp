#include "marco/disponibilidad.h"
#include "app/main_form.h"
#include "app/menu_principal.h"
#include "calculo/error_aplicacion.h"
#include "ejemplo_trabajado.h"
#include "resultados/finfo.h"
#include "resultados/frminforme.h"
#include "informe/texto_resultados.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QAbstractTextDocumentLayout>
#include <QTextLayout>

namespace {

enum Tipo { Resultados, Informe };

VentanaTexto* Crea(Tipo tipo, QMdiArea* area)
{
    if (tipo == Resultados)
        return new TFinfo(area);
    return new Tfrminforme(area);
}

QStringList LineasDe(const QPlainTextEdit* memo) { return memo->toPlainText().split(QChar('\n')); }

// Lets the windows closed so far be freed.
void Libera() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

} // namespace

class PruebaVentanasResultados : public QObject {
    Q_OBJECT

    TMainForm* ventana = nullptr;

    VentanaTexto* Abre(Tipo tipo)
    {
        VentanaTexto* hija = Crea(tipo, ventana->AreaHijas());
        ventana->ConectaHija(hija);
        hija->show();
        ventana->AreaHijas()->setActiveSubWindow(hija);
        return hija;
    }

    Tfrminforme* AbreInforme()
    {
        auto* informe = static_cast<Tfrminforme*>(Abre(Informe));
        informe->AgregaLineas(QStringList(80, QStringLiteral("una línea del informe")));
        return informe;
    }

private slots:
    void init()
    {
        ventana = CreaMainForm();
        ventana->show();
        QApplication::setActiveWindow(ventana);
        QVERIFY(QTest::qWaitForWindowActive(ventana));
    }
    void cleanup()
    {
        delete ventana;
        Libera();
    }

    void ventanas_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QSize>("tamano");
        QTest::addColumn<bool>("activo");
        QTest::addColumn<int>("barras");
        QTest::newRow("resultados") << int(Resultados) << "memo"
                                    << QStringLiteral("Límite de detección y cuantificación del método")
                                    << QSize(540, 291) << false << int(Qt::ScrollBarAlwaysOff);
        QTest::newRow("informe") << int(Informe) << "mminforme" << "Informe" << QSize(435, 300) << true
                                 << int(Qt::ScrollBarAlwaysOn);
    }
    void ventanas()
    {
        QFETCH(int, tipo);
        QFETCH(QString, memo);
        QFETCH(QString, titulo);
        QFETCH(QSize, tamano);
        QFETCH(bool, activo);
        QFETCH(int, barras);
        VentanaTexto* hija = Abre(Tipo(tipo));
        auto* texto = hija->findChild<QPlainTextEdit*>(memo);
        QVERIFY(texto);
        QCOMPARE(hija->widget(), texto);
        QVERIFY(ventana->AreaHijas()->subWindowList().contains(hija));
        QCOMPARE(hija->windowTitle(), titulo);
        QCOMPARE(hija->size(), tamano);
        QCOMPARE(texto->font().pixelSize(), 13);
        QVERIFY(texto->isReadOnly());
        QCOMPARE(texto->isEnabled(), activo);
        QCOMPARE(int(texto->horizontalScrollBarPolicy()), barras);
        QCOMPARE(int(texto->verticalScrollBarPolicy()), barras);
        QCOMPARE(texto->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(QApplication::focusWidget() == texto, activo);
        QVERIFY(texto->toPlainText().isEmpty());
        QVERIFY(hija->testAttribute(Qt::WA_DeleteOnClose));
    }

    void resultadosCentradaConSuAyuda()
    {
        VentanaTexto* hija = Abre(Resultados);
        const QSize area = ventana->AreaHijas()->viewport()->size();
        QVERIFY(area.width() > hija->width() && area.height() > hija->height());
        QVERIFY(qAbs(hija->x() - (area.width() - hija->width()) / 2) <= 1);
        QVERIFY(qAbs(hija->y() - (area.height() - hija->height()) / 2) <= 1);
        QCOMPARE(hija->property("contextoAyuda").toInt(), 11);
    }

    // The widest numbers the format writes: every line shows whole on one
    // row, the two limits included, in a window no smaller than its design
    // size and still centred.
    void resultadosMuestranCadaLineaEntera()
    {
        TResultados resultados;
        double* campos[] = {&resultados.promedioBlancos, &resultados.desvBlancos, &resultados.pendiente,
                            &resultados.limSupPendiente, &resultados.limInfPendiente, &resultados.ordenada,
                            &resultados.limSupOrdenada, &resultados.limInfOrdenada, &resultados.desvRegresion,
                            &resultados.coefVariacion, &resultados.coefDeterminacion, &resultados.limDeteccion,
                            &resultados.limCuantificacion};
        for (double* campo : campos)
            *campo = -1.23456789e-15;
        auto* hija = static_cast<TFinfo*>(Abre(Resultados));
        hija->AgregaLineas(TextoResultados(resultados, QStringLiteral("mg/kg")));
        QCoreApplication::processEvents();
        QVERIFY(hija->width() >= 540 && hija->height() >= 291);
        const QPlainTextEdit* memo = hija->memo;
        QCOMPARE(memo->blockCount(), 19);
        for (QTextBlock bloque = memo->document()->begin(); bloque.isValid(); bloque = bloque.next()) {
            // Lays the line out again at the memo's present width.
            memo->document()->documentLayout()->blockBoundingRect(bloque);
            QVERIFY2(bloque.layout()->lineCount() == 1, qPrintable(bloque.text()));
            const QRect linea = memo->cursorRect(QTextCursor(bloque));
            QVERIFY2(linea.top() >= 0 && linea.bottom() < memo->viewport()->height(), qPrintable(bloque.text()));
        }
        QVERIFY(memo->document()->findBlockByNumber(17).text().endsWith(QStringLiteral(" -1.23457E-15 mg/kg")));
        const QSize area = ventana->AreaHijas()->viewport()->size();
        QVERIFY(qAbs(hija->x() - qMax(0, (area.width() - hija->width()) / 2)) <= 1);
        QVERIFY(qAbs(hija->y() - qMax(0, (area.height() - hija->height()) / 2)) <= 1);
    }

    // Empty lines count, at the start of the text as anywhere else.
    void lineasAgregadasEnDosVeces_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::newRow("resultados") << int(Resultados);
        QTest::newRow("informe") << int(Informe);
    }
    void lineasAgregadasEnDosVeces()
    {
        QFETCH(int, tipo);
        VentanaTexto* hija = Abre(Tipo(tipo));
        hija->AgregaLineas({QString(), QStringLiteral("a")});
        hija->AgregaLineas({QString(), QString()});
        const auto* texto = qobject_cast<QPlainTextEdit*>(hija->widget());
        QCOMPARE(LineasDe(texto), QStringList({"", "a", "", ""}));
        QCOMPARE(texto->blockCount(), 4);
    }

    void informeConservaLoEscritoAntesDelError()
    {
        Estudio estudio = EjemploTrabajado(QChar('.'));
        estudio.replicasNivel[2] = QStringLiteral("tres");
        QStringList esperadas = InformeEsperado(QChar('.')).mid(0, 32);
        esperadas[30] = QStringLiteral("Nivel 3         3              tres");
        auto* informe = static_cast<Tfrminforme*>(Abre(Informe));
        try {
            informe->AgregaEstudio(estudio);
            QFAIL("the bad count was accepted");
        } catch (const ErrorAplicacion& error) {
            QCOMPARE(error.texto(), QStringLiteral("'tres' is not a valid integer value"));
        }
        QCOMPARE(LineasDe(informe->mminforme), esperadas);
    }

    void informeCierraConUnaTecla_data()
    {
        QTest::addColumn<int>("tecla");
        QTest::newRow("abajo") << int(Qt::Key_Down);
        QTest::newRow("avance de pagina") << int(Qt::Key_PageDown);
        QTest::newRow("letra") << int(Qt::Key_A);
        QTest::newRow("tabulador") << int(Qt::Key_Tab);
    }
    void informeCierraConUnaTecla()
    {
        QFETCH(int, tecla);
        QPointer<Tfrminforme> informe = AbreInforme();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(tecla));
        Libera();
        QVERIFY(informe.isNull());
    }

    void informeCierraConUnClic_data()
    {
        QTest::addColumn<int>("boton");
        QTest::newRow("izquierdo") << int(Qt::LeftButton);
        QTest::newRow("derecho") << int(Qt::RightButton);
        QTest::newRow("central") << int(Qt::MiddleButton);
    }
    void informeCierraConUnClic()
    {
        QFETCH(int, boton);
        QPointer<Tfrminforme> informe = AbreInforme();
        QTest::mouseClick(informe->mminforme->viewport(), Qt::MouseButton(boton), {}, QPoint(20, 20));
        Libera();
        QVERIFY(informe.isNull());
    }

    void informeSeDesplazaConSusBarras()
    {
        QPointer<Tfrminforme> informe = AbreInforme();
        QScrollBar* vertical = informe->mminforme->verticalScrollBar();
        QTest::mouseClick(vertical, Qt::LeftButton, {}, QPoint(vertical->width() / 2, vertical->height() - 3));
        QScrollBar* horizontal = informe->mminforme->horizontalScrollBar();
        QTest::mouseClick(horizontal, Qt::LeftButton, {}, QPoint(horizontal->width() / 2, horizontal->height() / 2));
        Libera();
        QVERIFY(!informe.isNull());
        QVERIFY(informe->isVisible());
        QVERIFY(vertical->value() > 0);
    }

    // Closing the other child first changes nothing; the last one applies its
    // row, which leaves the print choices and the calculation commands alone.
    void cierreDeLaUltimaHija_data()
    {
        QTest::addColumn<int>("ultima");
        QTest::addColumn<int>("otra");
        QTest::newRow("resultados") << int(Resultados) << int(Informe);
        QTest::newRow("informe") << int(Informe) << int(Resultados);
    }
    void cierreDeLaUltimaHija()
    {
        QFETCH(int, ultima);
        QFETCH(int, otra);
        ventana->AplicaDisponibilidad(Disponibilidad::Momento::stgdatosEnter);
        VentanaTexto* hija = Abre(Tipo(ultima));
        Abre(Tipo(otra))->close();
        Libera();
        QVERIFY(!ventana->Accion("FileOpenItem")->isEnabled());
        QVERIFY(ventana->Accion("FileSaveItem")->isEnabled());
        hija->close();
        Libera();
        QVERIFY(ventana->AreaHijas()->subWindowList().isEmpty());
        for (const char* activa : {"FileNewItem", "spdnuevo", "FileOpenItem", "spdabrir", "PrintLasser",
                                   "mnucalculos", "mnudunet", "mnuinforme"})
            QVERIFY2(ventana->Accion(activa)->isEnabled(), activa);
        for (const char* inactiva : {"mnuclose", "FileSaveItem", "spdguardar", "FilePrintItem", "spdprint",
                                     "WindowTileItem", "spdcascada"})
            QVERIFY2(!ventana->Accion(inactiva)->isEnabled(), inactiva);
    }
};

QTEST_MAIN(PruebaVentanasResultados)
#include "prueba_ventanas_resultados.moc"
