#pragma once

#include <QChar>
#include <QString>
#include <optional>

// The decimal separator of the user's locale. Every conversion and every
// written result reads it here, so a test can switch it with QLocale::setDefault.
QChar SeparadorDecimal();

// A decimal text: optional leading spaces, an optional sign, digits with at
// most one decimal separator, an optional exponent (E or e, optional sign,
// digits) and optional trailing spaces. Nothing else.
std::optional<long double> LeeDecimal(const QString& texto);
// The same, raising "'texto' is not a valid floating point value".
long double ConvierteDecimal(const QString& texto);
// Both with the separator given: a caller converting many texts reads the
// locale once.
std::optional<long double> LeeDecimal(const QString& texto, QChar separador);
long double ConvierteDecimal(const QString& texto, QChar separador);

// An integer text: optional leading spaces, an optional sign and decimal
// digits, within the range of a 32-bit integer.
std::optional<int> LeeEntero(const QString& texto);
// The same, raising "'texto' is not a valid integer value".
int ConvierteEntero(const QString& texto);
