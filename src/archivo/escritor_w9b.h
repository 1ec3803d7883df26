#pragma once

#include "calculo/estudio.h"

#include <QByteArray>
#include <QString>

class QSaveFile;

// The bytes of the study file, composed whole before anything is written, so
// that any error leaves the target untouched. Raises the integer conversion
// error of a count (the blank count, the level count, then each replicate
// count in turn), a count beyond what the window can hold, and a text that the
// file cannot hold, naming its field.
QByteArray ComponeEstudio(const Estudio& estudio);

// Writes the study through the save file and commits it only when every byte
// has been written and flushed to the disk, which must hold all of them; on
// any error before the commit the old file stays as it was and no other file
// is left. Errors carry the file name and the system's reason.
void GuardaEstudio(QSaveFile& archivo, const Estudio& estudio);
// The same for any bytes, composed whole beforehand: the study's, or a document's.
void GuardaBytes(QSaveFile& archivo, const QByteArray& bytes);
void GuardaEstudio(const QString& ruta, const Estudio& estudio);
