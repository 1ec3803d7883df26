#pragma once

#include "app/main_form.h"
#include "marco/dialogos.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <QStringList>
#include <QList>

// Answers the program's message boxes and dialogs from the test, and keeps
// what they showed. Outside a script, a box or dialog fails the running test at
// once with its text, instead of waiting for a user the test does not have; a
// test of the real dialogs gives them back with
// Dialogos::FijaRespuestaDePrueba({}).
struct Guion {
    Guion();
    ~Guion();

    QList<Dialogos::Peticion> mostrados;
    QStringList respuestas;  // answers to questions and file dialogs, in order

    QStringList Textos() const;
    QString UltimoTexto() const;

private:
    Dialogos::Respuesta anterior;
};

class QWidget;

// A fresh main window, shown and active.
TMainForm* NuevaVentanaPrincipal();
// The end of a window test: the main window goes, No answering the save
// question of a study left open, and then the script.
void CierraSinGuardar(TMainForm* ventana, Guion* guion);
// The child windows of one kind the main window holds.
template <typename Ventana>
QList<Ventana*> Hijas(const TMainForm* principal)
{
    QList<Ventana*> hijas;
    for (QMdiSubWindow* hija : principal->AreaHijas()->subWindowList())
        if (auto* ventana = qobject_cast<Ventana*>(hija))
            hijas << ventana;
    return hijas;
}
// Types a text into the focused control, key by key, as a user would.
void Teclea(const QString& texto);
void Pulsa(int tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier);
// The control that has the keyboard focus.
QWidget* Foco();

class QPushButton;
class Rejilla;
class TFinforma;
// A click on a tab of the data-entry window, as a user makes it.
void Pestana(TFinforma* ventana, int pagina);
// A click as a user makes it: the button takes the focus first.
void Clic(QPushButton* boton);
// Fills a grid's column 1 without typing.
void Rellena(Rejilla* rejilla, const QStringList& filas);
// Fills rows 1 and 2 of a levels grid without typing.
void RellenaNiveles(Rejilla* rejilla, const QStringList& valores, const QStringList& replicas);
// Puts the worked example of the calculation into a data-entry window, as if
// typed: 5 blanks, 3 levels of 3 replicates, units "mg".
void CargaEjemploTrabajado(TFinforma* ventana);
// Nuevo with the worked example typed in and the data grid entered, so that
// every command that reads the study is on.
void NuevoEjemploTrabajado(TMainForm* ventana);
