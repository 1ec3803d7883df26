#pragma once

#include "maqueta.h"

#include <functional>

// The blocks the document is made of, each laid out by the page-layout routine
// so that a page break falls between lines or between rows, never inside one.

// A paragraph, broken into lines that fit the body's width less `sangria`;
// the lines after its first stand `colgante` further in.
void Parrafo(Maqueta& maqueta, const QString& texto, Fuente fuente = Fuente::Texto, double sangria = 0,
             double colgante = 0);
// The lines of that paragraph.
QStringList LineasParrafo(const Maqueta& maqueta, const QString& texto, Fuente fuente, double sangria = 0,
                          double colgante = 0);

// A heading, moved to the next page when what is left below it could not
// hold `siguiente` of what follows it too.
void Encabezado(Maqueta& maqueta, const QString& texto, Fuente fuente, double siguiente);

struct Columna {
    QString titulo;
    double ancho; // part of the body's width
    Qt::Alignment alineacion = Qt::AlignLeft;
};

// A table of `filas` rows, each given by `fila`. Its header row heads it on
// every page it reaches, and is never left alone at the foot of a page.
void Tabla(Maqueta& maqueta, const QList<Columna>& columnas, qsizetype filas,
           const std::function<QStringList(qsizetype)>& fila);
