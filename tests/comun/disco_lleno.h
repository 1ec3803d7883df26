#pragma once

#include <QString>
#include <QTemporaryDir>

// A small memory file system mounted on a fresh folder, to be filled until a
// write fails for lack of space: a real full disk, not a simulated one.
// Mounting needs root; where it is refused, Motivo() says why.
class DiscoLleno {
public:
    DiscoLleno();
    ~DiscoLleno();
    DiscoLleno(const DiscoLleno&) = delete;
    DiscoLleno& operator=(const DiscoLleno&) = delete;

    bool Montado() const { return montado_; }
    const QString& Motivo() const { return motivo_; }
    QString Ruta(const QString& nombre) const;
    // The names in the mounted folder, hidden ones included.
    QStringList Entradas() const;

    // Fills the disk with the file Relleno, then gives back `libres` bytes
    // (whole pages), so that a write of more than that fails part way.
    bool Llena(qint64 libres = 0);

    static const QString Relleno;

private:
    QTemporaryDir base_;
    QString carpeta_;
    bool montado_ = false;
    QString motivo_;
};
