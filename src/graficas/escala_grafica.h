#pragma once

#include "diagnostico/grafica_calibracion.h"

#include <QRectF>

// Where the plot's two panels lie on a drawing surface and how data map onto
// them: the calibration panel above, the residuals panel below, sharing the x
// axis' range.
struct EscalaGrafica {
    QRectF areaRecta;    // the calibration panel's plotting area
    QRectF areaResiduos; // the residuals panel's plotting area
    double xMin = 0, xMax = 1;
    double yMin = 0, yMax = 1; // recovered quantity
    double rMin = -1, rMax = 1; // residual, symmetric about zero
    double unidad = 1; // a hundredth of the surface's smaller side: sizes scale with it

    QPointF Punto(QPointF dato) const;   // (added, recovered) onto the calibration panel
    QPointF Residuo(QPointF dato) const; // (added, residual) onto the residuals panel
};

// The layout of `datos` on the surface `rect`.
EscalaGrafica EscalaDe(const GraficaCalibracion& datos, const QRectF& rect);

// Round tick values covering [minimo, maximo], about `cuantas` of them.
QList<double> Marcas(double minimo, double maximo, int cuantas);
