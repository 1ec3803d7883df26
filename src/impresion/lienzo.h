#pragma once

#include <QString>
#include <QtGlobal>

class QPainter;

// The units a page is laid out in, taken from the 12-point header font on the
// device: L, the line height, and C, the column width, both in device pixels;
// W and H, the printable area. Lines and columns count from its top-left corner.
struct Metricas {
    int L = 0;
    int C = 0;
    int W = 0;
    int H = 0;
};

// Selects the face "ARIAL" at the given size, default pitch, regular style.
void FijaFuente(QPainter& pintor, int puntos);

// Places texts and rules on lines and columns of the device. Line and column
// numbers come from the study's counts, so they are wide integers; what falls
// wholly outside the printable area is not drawn, as the device would drop it,
// so no count can make a page take long to draw.
class Lienzo {
public:
    // Selects the 12-point header font and takes the units from it.
    explicit Lienzo(QPainter& pintor);

    const Metricas& Unidades() const { return m; }
    QPainter& Pintor() { return pintor; }

    // A text by the top-left corner of its cell at column `columna`, line `linea`.
    void Escribe(qint64 columna, qint64 linea, const QString& texto);
    // A text centred on the printable width, or ending at its right edge.
    void Centra(qint64 linea, const QString& texto);
    void AlineaDerecha(qint64 linea, const QString& texto);
    // A rule across the printable width at `y` device pixels.
    void Regla(qint64 y);
    // Whether anything starting at this column or line can still reach the page.
    bool ColumnaEnPagina(qint64 columna) const;
    bool LineaEnPagina(qint64 linea) const;

private:
    void EscribeEn(qint64 x, qint64 linea, const QString& texto);

    QPainter& pintor;
    Metricas m;
};

// The product's name right-aligned on `lineaPie` and the page rule on
// `lineaRegla`, the close of every page.
void DibujaPie(Lienzo& lienzo, qint64 lineaPie, qint64 lineaRegla);
