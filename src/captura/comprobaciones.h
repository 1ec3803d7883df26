#pragma once

#include <QString>
#include <optional>

class GuiaCaptura;
class QLineEdit;
class Rejilla;

// Checks that more than one page runs. A failure shows its message and leads
// the user back to the field at fault.

// A count field's own checks: empty, not a whole number, out of 2..10.
bool CuentaValida(GuiaCaptura& guia, QLineEdit* campo, const QString& faltante, const QString& fueraDeRango);
// Whether the blanks grid has one row per counted blank, and the levels grid
// one column per level; otherwise the message and the focus back in the count.
bool CeldasDeBlancosCoinciden(GuiaCaptura& guia, QLineEdit* eblanco, const Rejilla* stgblanco);
bool CeldasDeNivelesCoinciden(GuiaCaptura& guia, QLineEdit* enivel, const Rejilla* stgnivel);
// The count of a field when it is a whole number from 2 to 10.
std::optional<int> LeeCuentaEnRango(const QLineEdit* campo);
