#pragma once

#include <QFont>
#include <QPixmap>

// The program's logo drawn at a size, stretched to it.
QPixmap Logotipo(const QSize& tamano);

// The splash's script face at a pixel size: the face the design names when it
// is installed, otherwise the calligraphic URW Z003 that Debian ships
// (fonts-urw-base35), or at least an italic serif.
QFont FuenteCaligrafica(int pixeles);
