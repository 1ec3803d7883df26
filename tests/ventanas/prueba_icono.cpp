// The program's icon: once installed, every window shows it, a child window
// and a dialog as much as the main window, and it draws at the sizes a window
// decoration and a task bar ask for (so the SVG resource and its image plugin
// are both present).
#include "app/icono.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

class PruebaIcono : public QObject {
    Q_OBJECT

private slots:
    void CadaVentanaMuestraElIcono();
};

void PruebaIcono::CadaVentanaMuestraElIcono()
{
    QVERIFY(QApplication::windowIcon().isNull());
    InstalaIconoAplicacion();
    QWidget principal;
    QWidget hija(&principal, Qt::Window);
    QDialog dialogo(&principal);
    for (const QWidget* ventana : {&principal, &hija, static_cast<QWidget*>(&dialogo)}) {
        const QIcon icono = ventana->windowIcon();
        QVERIFY(!icono.isNull());
        for (int lado : {16, 32, 256})
            QCOMPARE(icono.pixmap(lado).size(), QSize(lado, lado));
    }
}

QTEST_MAIN(PruebaIcono)
#include "prueba_icono.moc"
