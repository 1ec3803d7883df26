#include "memo.h"

#include <QTextCursor>

Memo::Memo(const char* nombre, QWidget* padre)
    : QPlainTextEdit(padre)
{
    setObjectName(QString::fromLatin1(nombre));
    setReadOnly(true);
    // Nothing typed here can be undone: the memo keeps no history of what it is given.
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

// An empty document already holds one empty line, so the first line written
// fills it and every later one opens a new line. The lines go in as one
// insertion, each "\n" opening a line: line by line, the memo would lay out
// every line as it arrives.
void Memo::AgregaLineas(const QStringList& lineas)
{
    if (lineas.isEmpty())
        return;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText((lineasEscritas > 0 ? QStringLiteral("\n") : QString()) + lineas.join(QChar('\n')));
    lineasEscritas += int(lineas.size());
}
