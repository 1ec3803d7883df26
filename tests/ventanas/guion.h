#pragma once

#include "app/dialogos.h"

#include <QStringList>
#include <QList>

// Answers the program's message boxes and dialogs from the test, and keeps
// what they showed.
struct Guion {
    Guion();
    ~Guion();

    QList<Dialogos::Peticion> mostrados;
    QStringList respuestas;  // answers to questions and file dialogs, in order

    QStringList Textos() const;
    QString UltimoTexto() const;
};

class QWidget;
class TMainForm;

// A fresh main window, shown and active.
TMainForm* NuevaVentanaPrincipal();
// Types a text into the focused control, key by key, as a user would.
void Teclea(const QString& texto);
void Pulsa(int tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier);
// The control that has the keyboard focus.
QWidget* Foco();

class TFinforma;
// Puts the worked example of the calculation into a data-entry window, as if
// typed: 5 blanks, 3 levels of 3 replicates, units "mg".
void CargaEjemploTrabajado(TFinforma* ventana);
