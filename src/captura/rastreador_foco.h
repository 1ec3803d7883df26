#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

// The window's active control. Enter and Exit are changes of it: focus moving
// from one control of the window to another. Focus leaving for a message box,
// a menu or another window, and coming back, changes nothing. A handler that
// moves the focus itself decides where it goes: the control it leaves is not
// entered, and the one it sends the focus to is.
class RastreadorFoco : public QObject {
    Q_OBJECT
public:
    using Manejador = std::function<void(QWidget*)>;

    // `ambito` is the window; `controles` are the controls whose changes count.
    RastreadorFoco(QWidget* ambito, QList<QWidget*> controles, Manejador alEntrar, Manejador alSalir);

    QWidget* Activo() const { return activo; }

private:
    void FocoCambiado(QWidget* ahora);
    QWidget* ControlDe(QWidget* w) const;
    QWidget* Corre(const Manejador& manejador, QWidget* control);

    QWidget* ambito;
    QList<QWidget*> controles;
    Manejador alEntrar;
    Manejador alSalir;
    QPointer<QWidget> activo;
    bool ocupado = false;
};
