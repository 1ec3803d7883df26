#pragma once

#include <QPageLayout>

// The document's paper: the one the computer's locale names (Letter or A4),
// else Letter where the locale measures in the United States' units, whose
// offices use Letter, else A4; the same for the window and the command line,
// whatever decimal separator either uses.
QPageLayout PapelValidacion();
