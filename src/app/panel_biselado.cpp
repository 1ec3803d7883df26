#include "panel_biselado.h"

#include <QPainter>
#include <qdrawutil.h>

PanelBiselado::PanelBiselado(Bisel exterior, Bisel interior, int ancho, QWidget* padre)
    : QWidget(padre)
    , exterior(exterior)
    , interior(interior)
    , ancho(ancho)
{
    setAutoFillBackground(true);
}

void PanelBiselado::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    QRect marco = rect();
    for (Bisel bisel : {exterior, interior}) {
        if (bisel == Bisel::Ninguno)
            continue;
        qDrawShadePanel(&pintor, marco, palette(), bisel == Bisel::Hundido, ancho);
        marco.adjust(ancho, ancho, -ancho, -ancho);
    }
}
