#include "guion.h"

#include "app/main_form.h"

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
