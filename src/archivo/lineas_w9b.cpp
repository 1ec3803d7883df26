#include "lineas_w9b.h"

#include "texto_w9b.h"

namespace {

constexpr char FinArchivo = 26;

QByteArray HastaFinArchivo(const QByteArray& bytes)
{
    const qsizetype fin = bytes.indexOf(FinArchivo);
    return fin < 0 ? bytes : bytes.left(fin);
}

} // namespace

LectorLineas::LectorLineas(const QByteArray& bytes)
    : bytes_(HastaFinArchivo(bytes)), decodificador_(CodificacionW9b)
{
}

QString LectorLineas::Siguiente()
{
    const qsizetype cr = bytes_.indexOf('\r', posicion_);
    const qsizetype fin = cr < 0 ? bytes_.size() : cr;
    const QByteArrayView linea(bytes_.constData() + posicion_, fin - posicion_);
    posicion_ = fin;
    if (cr >= 0 && ++posicion_ < bytes_.size() && bytes_[posicion_] == '\n')
        ++posicion_;
    return decodificador_.decode(linea);
}

QStringList LectorLineas::Siguientes(int n)
{
    QStringList lineas;
    for (int i = 0; i < n; ++i)
        lineas.append(Siguiente());
    return lineas;
}
