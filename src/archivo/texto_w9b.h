#pragma once

#include <QChar>
#include <QString>

// The study file holds 8-bit Windows-1252 characters, one byte each.
inline constexpr char CodificacionW9b[] = "windows-1252";

// Whether the character survives a write and a read unchanged: the code page
// must hold it, and it must be neither CR, which ends a line, nor byte 26,
// which ends the file. The window uses it to filter typed characters.
bool RepresentableEnArchivo(QChar c);
bool RepresentableEnArchivo(const QString& texto);
