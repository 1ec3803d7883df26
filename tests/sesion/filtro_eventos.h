#pragma once

#include <QObject>
#include <functional>

// An event filter that hands the events to a function; true consumes them.
// The session driver watches the windows through it.
class FiltroEventos : public QObject {
public:
    FiltroEventos(QObject* padre, std::function<bool(QObject*, QEvent*)> filtro)
        : QObject(padre), filtro(std::move(filtro))
    {
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override { return filtro(objeto, evento); }

private:
    std::function<bool(QObject*, QEvent*)> filtro;
};
