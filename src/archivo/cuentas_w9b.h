#pragma once

#include <QString>
#include <QtGlobal>

// The three counts of a study file, each bounded by what the window can hold.
enum class CuentaW9b { Blancos, Niveles, FilasDatos };

// The count itself when the window can hold it; otherwise raises an error that
// names the count and its maximum. Counts of 0 or less pass: they stand for no
// lines at all. The writer's sum of replicate counts may also fall below what
// an integer line can hold, and is refused too.
int CuentaAdmitida(qint64 valor, CuentaW9b cuenta);

// A count line: the integer conversion (its error for a text that is not an
// integer), then the bound above.
int CuentaDeTexto(const QString& texto, CuentaW9b cuenta);
