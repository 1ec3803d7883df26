#include "disco_lleno.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>

const QString DiscoLleno::Relleno = QStringLiteral("relleno");

DiscoLleno::DiscoLleno()
    : carpeta_(base_.filePath(QStringLiteral("disco")))
{
    if (!QDir(base_.path()).mkdir(QStringLiteral("disco"))) {
        motivo_ = QStringLiteral("no se puede crear la carpeta de montaje");
        return;
    }
    const QByteArray destino = QFile::encodeName(carpeta_);
    montado_ = ::mount("tmpfs", destino.constData(), "tmpfs", 0, "size=64k") == 0;
    if (!montado_)
        motivo_ = QStringLiteral("no se puede montar un tmpfs (hace falta ser root): %1")
                      .arg(QString::fromLocal8Bit(std::strerror(errno)));
}

DiscoLleno::~DiscoLleno()
{
    // Detached, so that a file left open cannot keep the mount alive.
    if (montado_)
        ::umount2(QFile::encodeName(carpeta_).constData(), MNT_DETACH);
}

QString DiscoLleno::Ruta(const QString& nombre) const { return QDir(carpeta_).filePath(nombre); }

QStringList DiscoLleno::Entradas() const
{
    return QDir(carpeta_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

bool DiscoLleno::Llena(qint64 libres)
{
    // Unbuffered, so that each write reaches the file system and the one that
    // does not fit fails here.
    QFile relleno(Ruta(Relleno));
    if (!relleno.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray bloque(4096, 'r');
    while (relleno.write(bloque) == bloque.size()) {
    }
    return relleno.size() >= libres && relleno.resize(relleno.size() - libres);
}
