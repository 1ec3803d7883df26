#include "lienzo.h"

#include "informe/organizacion.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

namespace {

constexpr int PuntosEncabezado = 12;

} // namespace

void FijaFuente(QPainter& pintor, int puntos)
{
    pintor.setFont(QFont(QStringLiteral("ARIAL"), puntos));
}

Lienzo::Lienzo(QPainter& pintor)
    : pintor(pintor)
{
    FijaFuente(pintor, PuntosEncabezado);
    const QPaintDevice* dispositivo = pintor.device();
    // The font's height: its size in points as the device's vertical pixels.
    m.L = qRound(PuntosEncabezado * dispositivo->logicalDpiY() / 72.0);
    // The size in points read back from the font, taken as a pixel count.
    m.C = pintor.font().pointSize();
    m.W = dispositivo->width();
    m.H = dispositivo->height();
}

bool Lienzo::ColumnaEnPagina(qint64 columna) const { return columna * m.C < m.W; }

bool Lienzo::LineaEnPagina(qint64 linea) const { return linea * m.L < m.H; }

void Lienzo::Escribe(qint64 columna, qint64 linea, const QString& texto)
{
    if (ColumnaEnPagina(columna))
        EscribeEn(columna * m.C, linea, texto);
}

void Lienzo::Centra(qint64 linea, const QString& texto)
{
    EscribeEn((m.W - pintor.fontMetrics().horizontalAdvance(texto)) / 2, linea, texto);
}

void Lienzo::AlineaDerecha(qint64 linea, const QString& texto)
{
    EscribeEn(m.W - pintor.fontMetrics().horizontalAdvance(texto), linea, texto);
}

void Lienzo::EscribeEn(qint64 x, qint64 linea, const QString& texto)
{
    const qint64 y = linea * m.L;
    if (texto.isEmpty() || y >= m.H || y + m.L <= 0)
        return;
    pintor.drawText(QPoint(int(x), int(y) + pintor.fontMetrics().ascent()), texto);
}

void Lienzo::Regla(qint64 y)
{
    if (y >= 0 && y < m.H)
        pintor.drawLine(0, int(y), m.W, int(y));
}

void DibujaPie(Lienzo& lienzo, qint64 lineaPie, qint64 lineaRegla)
{
    lienzo.AlineaDerecha(lineaPie, NombreProducto());
    lienzo.Regla(lineaRegla * lienzo.Unidades().L);
}
