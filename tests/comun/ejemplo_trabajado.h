#pragma once

#include "calculo/estudio.h"

#include <QChar>
#include <QStringList>

// The study of the worked example: blanks 0.10 0.12 0.09 0.11 0.10; levels 1,
// 2 and 3 with three replicates each, units "mg"; decimal texts typed with
// `separador`. The one fixture of this study for core and window tests.
Estudio EjemploTrabajado(QChar separador = QChar('.'));

// Its texts, written out by hand with `separador` in every decimal number.
QStringList VentanaEsperada(QChar separador);
QStringList InformeEsperado(QChar separador);
