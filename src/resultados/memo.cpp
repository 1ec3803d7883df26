#include "memo.h"

#include <QTextCursor>

Memo::Memo(const char* nombre, QWidget* padre)
    : QPlainTextEdit(padre)
{
    setObjectName(QString::fromLatin1(nombre));
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

// An empty document already holds one empty line, so the first line written
// fills it and every later one opens a new line.
void Memo::AgregaLineas(const QStringList& lineas)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    for (const QString& linea : lineas) {
        if (lineasEscritas++ > 0)
            cursor.insertBlock();
        cursor.insertText(linea);
    }
}
