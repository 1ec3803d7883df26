#pragma once

#include "disponibilidad.h"

#include <QString>

// What a child window needs of the main frame. The frame implements it and
// registers itself; a child reaches the frame only through here.
class Marco {
public:
    // Sets the command states of the availability row of a moment.
    virtual void AplicaDisponibilidad(Disponibilidad::Momento momento) = 0;
    // The text of the frame's status panel `estado`, which holds the modified marker.
    virtual QString Estado() const = 0;
    virtual void FijaEstado(const QString& texto) = 0;

protected:
    ~Marco() = default;
};

// The frame of the running program, or null while there is none.
Marco* ElMarco();
void FijaMarco(Marco* marco);

// The modified marker. Only the exact text "Modificado" means unsaved changes;
// an empty text or a single space means none.
inline constexpr char TextoModificado[] = "Modificado";
void MarcaModificado();
bool HayCambiosSinGuardar();
