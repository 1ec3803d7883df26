#pragma once

#include <QString>

// The absolute folder of the help pages, fixed when the program is built.
QString CarpetaAyuda();
