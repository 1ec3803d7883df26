#pragma once

// 1 when the last completeness check refused the study, 0 otherwise. Each
// caller reads it right after calling ValidaCaptura.
extern unsigned char errorCaptura;

// The completeness check that saving, deskjet printing and calculating run
// first: the two counts present and in range, and one levels-grid column per
// level. A count that is not a whole number raises the conversion error.
void ValidaCaptura();
