#pragma once

#include <QPageLayout>

// The document's paper: Letter where the computer's locale measures in the
// United States' units, whose offices use Letter, else A4; the same for the
// window and the command line, whatever decimal separator either uses.
QPageLayout PapelValidacion();
