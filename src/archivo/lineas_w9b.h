#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

// Hands out the lines of a study file's bytes. A line ends at CR, and one LF
// right after it is dropped; LF alone is part of the line. The first byte 26
// ends the file. Lines asked for beyond the end read as empty texts.
class LectorLineas {
public:
    explicit LectorLineas(const QByteArray& bytes);

    QString Siguiente();
    // The next n lines; none when n is 0 or less.
    QStringList Siguientes(int n);

private:
    QByteArray bytes_;
    qsizetype posicion_ = 0;
    QStringDecoder decodificador_;
};
