#pragma once

#include <QString>

// Request codes of the help viewer interface the program speaks.
namespace CodigoAyuda {
constexpr unsigned HELP_CONTEXT = 1;
constexpr unsigned HELP_CONTENTS = 3;
constexpr unsigned HELP_HELPONHELP = 4;
constexpr unsigned HELP_PARTIALKEY = 0x105;
} // namespace CodigoAyuda

// One help request: its code, the topic number of HELP_CONTEXT and the
// keyword of HELP_PARTIALKEY (empty: the search opens with none chosen).
struct PeticionAyuda {
    unsigned codigo = 0;
    int tema = 0;
    QString clave;

    bool operator==(const PeticionAyuda&) const = default;
};

// Whatever answers the program's help requests: the help window, or a
// recorder in tests.
class VisorAyuda {
public:
    virtual ~VisorAyuda() = default;
    virtual void Atiende(const PeticionAyuda& peticion) = 0;
};
