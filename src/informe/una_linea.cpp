#include "una_linea.h"

QString EnUnaLinea(QString texto)
{
    for (QChar& c : texto)
        if (c == QChar('\n') || c == QChar('\r') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QChar(' ');
    return texto;
}
