#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

// A word of a PDF page as poppler's text extraction places it, in points from
// the page's top-left corner.
struct Palabra {
    QString texto;
    double xMin, yMin, xMax, yMax;
};

// The words of each page of a PDF file, read with `pdftotext -bbox`. Fails the
// calling test (and returns empty) when the tool cannot run.
QList<QList<Palabra>> LeePdf(const QString& archivo);

// Where a page puts its texts: the printable area's top-left corner in points
// and the device's resolution, to turn lines and columns into points.
struct Pagina {
    QList<Palabra> palabras;
    qsizetype paginasDelArchivo;  // the file's page count
    double margenX, margenY;   // points
    int ppp;                   // device pixels per inch
    int anchoPixeles;          // printable width W, device pixels
    int L;                     // line unit, device pixels

    double Puntos(double pixeles) const { return pixeles * 72.0 / ppp; }
    // The words that start on a line, left to right: their top lies near the
    // line's top (a text is placed by the top of its cell).
    QList<Palabra> EnLinea(qint64 linea) const;
    // Every run of words on `linea`, left to right, whose texts joined by
    // single spaces equal `frase` (its spaces collapsed): left and right edges.
    QList<QPair<double, double>> Todas(const QString& frase, qint64 linea) const;
    // The first such run, or nothing.
    std::optional<QPair<double, double>> Busca(const QString& frase, qint64 linea) const;
    // Where a column starts, in points.
    double XColumna(qint64 columna) const { return margenX + Puntos(columna * 12); }
};

// Where a page routine puts a text: from a column, centred on the printable
// width, or against its right edge; always on a line.
enum class Lugar { Columna, Centro, Derecha };

struct Esperado {
    QString texto;
    Lugar lugar;
    qint64 columna;
    qint64 linea;
};

inline Esperado En(const QString& texto, qint64 columna, qint64 linea) { return {texto, Lugar::Columna, columna, linea}; }
inline Esperado Centro(const QString& texto, qint64 linea) { return {texto, Lugar::Centro, 0, linea}; }
inline Esperado Derecha(const QString& texto, qint64 linea) { return {texto, Lugar::Derecha, 0, linea}; }

// Fails the calling test unless every text is on its line: a column's text
// starts at k × 12 device pixels, or is missing when that lies beyond the
// printable width; centred and right-aligned texts by their edges.
void CompruebaLugares(const Pagina& pagina, const QList<Esperado>& esperados);
