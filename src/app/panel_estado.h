#pragma once

#include <QLabel>

// A panel of the status line. A screen reader hears which panel it is as its
// name and what it shows as its value and text, and is told when that changes.
class PanelEstado : public QLabel {
    Q_OBJECT
public:
    PanelEstado(const QString& nombreAccesible, const QString& texto, QWidget* padre = nullptr);

    void Muestra(const QString& texto);
};
