#pragma once

#include <QString>
#include <QStringList>

// The words of each page of a PDF file, joined by single spaces, so that a
// test can look for a phrase; fails the calling test when the file cannot be read.
QStringList FrasesDelPdf(const QString& archivo);
