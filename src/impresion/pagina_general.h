#pragma once

#include <QString>
#include <QtGlobal>

class Lienzo;
struct HojaEstudio;

// Where a family puts the general-information page. From the method's name
// down to the data block both families share one arrangement, shifted by
// `lineaCampos` and spread by the blocks' column steps.
struct DisenoGeneral {
    int cuerpo;                // body font size, points
    const char* titulo;        // centred on lineaTitulo
    qint64 lineaTitulo;
    const char* variabilidad;  // with "Blancos" on the next line
    int columnaVariabilidad;
    qint64 lineaVariabilidad;
    int margen;                // the column of labels, values and each block's first column
    qint64 lineaCampos;        // the method's name; the other general fields follow
    int pasoBlancos;           // column steps of the three blocks
    int pasoNiveles;
    int pasoDatos;
};

// The counts the page was drawn with: n blanks and s replicates in all.
struct CuentasGeneral {
    qint64 n;
    qint64 s;
};

// Draws the page from its title to the data block, converting n, m and the
// replicate counts as it reaches them; a count that is not an integer raises
// the conversion error with the page drawn so far.
CuentasGeneral DibujaGeneral(Lienzo& lienzo, const HojaEstudio& hoja, const DisenoGeneral& diseno);
