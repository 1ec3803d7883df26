#pragma once

#include <QString>

// The folder of the help pages. An installed program finds them beside itself
// (wherever the installation was moved), a program run from its build tree
// finds the folder fixed when it was built.
QString CarpetaAyuda();

// The choice behind CarpetaAyuda: the installed folder reached from the
// program's folder when it holds the contents page, the built-in one otherwise.
QString EligeCarpetaAyuda(const QString& carpetaPrograma, const QString& carpetaCompilada);
