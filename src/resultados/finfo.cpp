#include "finfo.h"

#include "app/disponibilidad.h"
#include "memo.h"

#include <QMdiArea>

QPointer<TFinfo> Finfo;

TFinfo::TFinfo(QWidget* padre)
    : VentanaTexto(QStringLiteral("Límite de detección y cuantificación del método"), {540, 291}, "memo",
                   Disponibilidad::FormCloseFinfo, padre),
      memo(texto)
{
    setObjectName("Finfo");
    setProperty("contextoAyuda", 11);
    // Only shows the text: no focus, no caret, no selection, no scrolling.
    memo->setEnabled(false);
    // Disabled only so that it takes no input: its text reads like any other.
    QPalette paleta = memo->palette();
    paleta.setColor(QPalette::Disabled, QPalette::Text, paleta.color(QPalette::Active, QPalette::Text));
    paleta.setColor(QPalette::Disabled, QPalette::Base, paleta.color(QPalette::Active, QPalette::Base));
    memo->setPalette(paleta);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Opens centred in the frame's client area, once it has been placed there.
void TFinfo::showEvent(QShowEvent* evento)
{
    VentanaTexto::showEvent(evento);
    if (centrada || !mdiArea())
        return;
    centrada = true;
    const QSize area = mdiArea()->viewport()->size();
    move(qMax(0, (area.width() - width()) / 2), qMax(0, (area.height() - height()) / 2));
}
