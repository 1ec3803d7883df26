#pragma once

#include "diagnostico/grafica_calibracion.h"

#include <QColor>
#include <QRectF>

class QPainter;

// The plot is drawn with QPainter rather than a charting library: it is small,
// and so the window, the printed page and the PNG, SVG and PDF files all come
// from this one routine through the same painter path as the other pages.
inline const QColor ColorPuntos(0, 70, 160);
inline const QColor ColorRecta(190, 30, 30);
inline const QColor ColorBanda(240, 170, 170);
inline const QColor ColorDeteccion(0, 130, 60);
inline const QColor ColorCuantificacion(200, 110, 0);

// Paints the calibration plot of `datos` inside `rect`, any painter, any size:
// the replicates, the fitted line and its 95 % band, the detection and
// quantification limits on the x axis, and below them the residuals about a
// zero line. Sizes scale with the rect, so a page and a window look alike.
void DibujaGraficaCalibracion(QPainter& pintor, const QRectF& rect, const GraficaCalibracion& datos);
