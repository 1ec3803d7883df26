#include "carpeta_ayuda.h"

QString CarpetaAyuda() { return QString::fromUtf8(CARPETA_AYUDA); }
