#pragma once

#include <QWidget>

// A panel drawn with an outer and an inner bevel, each raised, lowered or
// absent, as the splash and the about box frame their contents.
class PanelBiselado : public QWidget {
    Q_OBJECT
public:
    enum class Bisel { Ninguno, Elevado, Hundido };

    PanelBiselado(Bisel exterior, Bisel interior, int ancho, QWidget* padre = nullptr);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    Bisel exterior;
    Bisel interior;
    int ancho;
};
