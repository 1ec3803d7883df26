#pragma once

#include <QString>

// The family's name and version, as the splash, the about box and the
// printed pages show it.
QString NombreProducto();

// The organization this installation is made for, fixed when the program is
// built; the splash, the about box and the laser page header show it.
QString NombreOrganizacion();
