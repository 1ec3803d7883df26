#pragma once

#include <QString>
#include <Qt>
#include <functional>
#include <random>

class Observador;
class QMenu;
class QPoint;
class QWidget;
class Rejilla;
class TFinforma;
class TMainForm;

// Plays a user: each step is one random action on the running program, and
// the step says what it did. Keys go to the control that has the focus, or to
// the open menu; clicks land on whatever window lies under the pointer;
// commands come from the menus, the toolbar and their shortcuts; windows are
// switched, arranged and closed; the print options are chosen and confirmed.
class Conductor {
public:
    Conductor(TMainForm& ventana, Observador& observador, std::mt19937& azar);

    QString Paso();

private:
    int Al(int n);
    QString EnMenu(QMenu* menu);
    QString EnOpciones();
    QString Tecla();
    QString Valor();
    QString Clic();
    QString ClicEnCaptura(TFinforma* f);
    QString Orden();
    QString Ventanas();
    QString Rellena();
    void Teclea(QWidget* campo, const QString& valor, Qt::Key tecla);
    void RellenaRejilla(Rejilla* rejilla, int columnas, Qt::Key final);

    // One key to the focused control, watched by the observer.
    void Envia(const std::function<void()>& envio);
    void Escribe(char caracter, Qt::KeyboardModifiers modificadores = Qt::NoModifier);
    void Pulsa(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier);
    void Reemplaza(const QString& valor);
    // A click at a point of a control, through its window.
    void ClicEn(QWidget* control, const QPoint& punto, Qt::MouseButton boton = Qt::LeftButton);
    void ActivaPrincipal();
    void Activa(QWidget* arriba);

    TMainForm& ventana;
    Observador& observador;
    std::mt19937& azar;
};
