#pragma once

#include <QString>

// The one number format of every written result: six significant digits,
// a half rounds the magnitude up, plain notation from 0.0001 to below
// 1 000 000 and E notation otherwise, the locale's decimal separator.
QString FormatoResultado(double valor);
