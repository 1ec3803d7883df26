#pragma once

// The extended-precision operations of the calculation that can fault. Each
// raises its fault before a result exists, so no infinity or NaN ever reaches
// a sum, an intermediate value or a field.

// dividendo ÷ divisor. A zero divisor raises "Floating point division by zero",
// or "Invalid floating point operation" when the dividend is zero too.
long double Divide(long double dividendo, long double divisor);

// √radicando. A negative radicand raises "Invalid floating point operation".
long double Raiz(long double radicando);

// The value rounded to the nearest double. A value that would round beyond the
// double range raises "Floating point overflow".
double Guarda(long double valor);
