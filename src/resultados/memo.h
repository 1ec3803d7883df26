#pragma once

#include <QPlainTextEdit>

// A read-only, wrapping memo that receives its text as whole lines, each
// appended after the ones before it; an empty line counts as a line.
class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Memo(const char* nombre, QWidget* padre = nullptr);

    void AgregaLineas(const QStringList& lineas);

private:
    int lineasEscritas = 0;
};
