#pragma once

#include <QString>

// A study text as it stands within one line of a text: a line break in it (a
// study file may hold a lone LF inside a line) shows as a space, so that the
// text window and the pages keep their layout.
QString EnUnaLinea(QString texto);
