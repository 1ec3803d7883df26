#include "papel_validacion.h"

#include <QLocale>

#include <clocale>
#include <cstring>
#include <optional>

#if defined(__GLIBC__)
#include <langinfo.h>
#endif

namespace {

// The paper the C library's locale names (LC_PAPER), where it names one: it
// knows, for instance, that Mexico's offices use Letter although they measure
// in metres. None where the locale is the plain C one or is not installed.
std::optional<bool> CartaDelSistema()
{
#if defined(__GLIBC__)
    const char* nombre = std::setlocale(LC_PAPER, nullptr);
    if (!nombre || std::strcmp(nombre, "C") == 0 || std::strcmp(nombre, "POSIX") == 0)
        return std::nullopt;
    // The width, in millimetres, is a word the C library keeps where the
    // pointer's first bytes are; the rest of the pointer is not part of it.
    const char* valor = nl_langinfo(_NL_PAPER_WIDTH);
    unsigned int ancho = 0;
    std::memcpy(&ancho, &valor, sizeof ancho);
    return ancho == 216;
#else
    return std::nullopt;
#endif
}

}

QPageLayout PapelValidacion()
{
    const bool carta = CartaDelSistema().value_or(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem);
    return QPageLayout(QPageSize(carta ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(20, 15, 20, 15), QPageLayout::Millimeter);
}
