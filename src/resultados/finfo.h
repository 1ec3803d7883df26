#pragma once

#include "ventana_texto.h"

#include <QPointer>

class QPlainTextEdit;

// The results window: a snapshot of one calculation's results.
class TFinfo : public VentanaTexto {
    Q_OBJECT
public:
    explicit TFinfo(QWidget* padre = nullptr);

    QPlainTextEdit* const memo;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    bool centrada = false;
};

// The results window created last, or null once it has closed.
extern QPointer<TFinfo> Finfo;
