#include "guion.h"

#include "app/main_form.h"
#include "captura/finforma.h"
#include "captura/rejilla.h"

#include <QLineEdit>

#include <QApplication>
#include <QTest>

Guion::Guion()
{
    Dialogos::FijaRespuestaDePrueba([this](const Dialogos::Peticion& p) {
        mostrados << p;
        if (p.tipo == Dialogos::Tipo::Mensaje || p.tipo == Dialogos::Tipo::Error || respuestas.isEmpty())
            return QString();
        return respuestas.takeFirst();
    });
}

Guion::~Guion() { Dialogos::FijaRespuestaDePrueba({}); }

QStringList Guion::Textos() const
{
    QStringList textos;
    for (const Dialogos::Peticion& p : mostrados)
        textos << p.texto;
    return textos;
}

QString Guion::UltimoTexto() const { return mostrados.isEmpty() ? QString() : mostrados.constLast().texto; }

TMainForm* NuevaVentanaPrincipal()
{
    auto* ventana = new TMainForm;
    ventana->show();
    QApplication::setActiveWindow(ventana);
    if (!QTest::qWaitForWindowActive(ventana))
        qWarning("la ventana principal no se activó");
    return ventana;
}

QWidget* Foco() { return QApplication::focusWidget(); }

void Teclea(const QString& texto)
{
    for (QChar c : texto)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

void Pulsa(int tecla, Qt::KeyboardModifiers modificadores)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(tecla), modificadores);
}

void CargaEjemploTrabajado(TFinforma* f)
{
    f->emetodo->setText("Plomo por absorción atómica");
    f->eanalista->setText("M. Pérez");
    f->efecha->setText("15/12/2026");
    f->ecanad->setText("mg");
    f->erecupera->setText("mg");
    const QStringList blancos{"0.10", "0.12", "0.09", "0.11", "0.10"};
    for (int i = 0; i < 5; ++i)
        f->stgblanco->SetCells(1, i + 1, blancos[i]);
    for (int i = 1; i <= 3; ++i) {
        f->stgnivel->SetCells(i, 1, QString::number(i));
        f->stgnivel->SetCells(i, 2, "3");
    }
    const QStringList datos{"0.98", "1.02", "1.01", "2.03", "1.97", "2.00", "2.99", "3.05", "3.01"};
    for (int r = 0; r < 9; ++r) {
        f->stgdatos->SetCells(0, r + 1, QStringLiteral("Nivel %1 , Replica %2").arg(r / 3 + 1).arg(r % 3 + 1));
        f->stgdatos->SetCells(1, r + 1, datos[r]);
    }
}
