#pragma once

#include "calculo/estudio.h"

#include <QByteArray>
#include <QString>

// A study read from a file: the texts of every block, and the number of data
// rows as the file gives it, which sizes the data grid (it need not match the
// replicate counts). The lists hold as many texts as their counts ask for, none
// for a count of 0 or less; the data rows' labels are left to the window.
struct EstudioLeido {
    Estudio estudio;
    int filasDatos = 0;
};

// Reads the lines of a study file. A count line that is not an integer raises
// the integer conversion error; a count beyond what the window can hold is
// refused before any of its lines is read.
EstudioLeido LeeEstudio(const QByteArray& bytes);

// Reads the named file, raising the input/output error when it cannot be read.
EstudioLeido AbreEstudio(const QString& ruta);
