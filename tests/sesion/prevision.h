#pragma once

#include "archivo/lector_w9b.h"

#include <QString>
#include <QStringList>
#include <optional>

class TFinforma;

// What a command should find in the open study, worked out from the window's
// fields and cells as a user reads them.
namespace Prevision {

// The completeness check that saving and calculating run first: it passes,
// refuses the study with a message, or stops on a count that is not a whole
// number, which the error box reports.
struct Validacion {
    enum Resultado { Pasa, Mensaje, Error } resultado = Pasa;
    QString mensaje;
};
Validacion Valida(const TFinforma& ventana);

// Whether the study can be written once the check has passed: every
// replicate count a whole number, and no more data rows than the window holds.
bool SeEscribe(const TFinforma& ventana);

// The study as its file should hold it: the fields, then as many blanks,
// levels and data rows as the counts ask for, a cell beyond its grid read as
// empty. Nothing when a count is not a whole number.
std::optional<EstudioLeido> EnArchivo(const TFinforma& ventana);

// Whether Abrir reads the file whole: its counts and its replicate counts
// whole numbers.
bool SeAbre(const QString& ruta);

// Where two studies differ, field by field; empty when they are the same.
QStringList Diferencias(const EstudioLeido& esperado, const EstudioLeido& hallado);

} // namespace Prevision
