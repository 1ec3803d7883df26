#pragma once

#include "calculo/estudio.h"

// Miller, J. N. and Miller, J. C., Statistics and Chemometrics for Analytical
// Chemistry (6th ed., 2010): the fluorescence calibration of section 5.3
// (0 to 12 pg/ml, one reading each; they publish b = 1.93, a = 1.52,
// s(y/x) = 0.4329, s_b = 0.0409) with the seven nitrite determinations of
// section 3.7 (Grubbs' test) as blanks.
Estudio EstudioMiller();

// NIST/SEMATECH e-Handbook of Statistical Methods, 4.6.1, load cell
// calibration (the Pontius data of NIST's StRD): 20 loads, two deflections
// each. NIST publishes, for the straight line, B0 = 0.614969E-02,
// B1 = 0.722103E-06, lack-of-fit F = 214.7464 against F(0.05; 18, 20) = 2.15.
// Its blanks are Miller's first four nitrite determinations (section 3.7,
// G = 1.432 against 1.481).
Estudio EstudioPontius();
