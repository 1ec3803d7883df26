#include "texto_w9b.h"

#include <QByteArray>
#include <QStringDecoder>
#include <algorithm>
#include <bitset>

namespace {

constexpr int CaracteresBmp = 0x10000;

// Built once from the converter itself: the characters that the 256 bytes
// decode to, less the two that the reader takes as structure.
const std::bitset<CaracteresBmp>& Alfabeto()
{
    static const std::bitset<CaracteresBmp> alfabeto = [] {
        QByteArray bytes;
        for (int b = 0; b < 256; ++b)
            bytes.append(char(b));
        QStringDecoder decodificador(CodificacionW9b);
        const QString caracteres = decodificador.decode(bytes);
        std::bitset<CaracteresBmp> tabla;
        for (QChar c : caracteres)
            tabla.set(c.unicode());
        tabla.reset(u'\r');
        tabla.reset(26);
        return tabla;
    }();
    return alfabeto;
}

} // namespace

bool RepresentableEnArchivo(QChar c)
{
    return Alfabeto().test(c.unicode());
}

bool RepresentableEnArchivo(const QString& texto)
{
    return std::all_of(texto.begin(), texto.end(), [](QChar c) { return RepresentableEnArchivo(c); });
}
