#pragma once

#include <QStringList>
#include <array>
#include <cstddef>

// Which commands each moment turns on or off. Moments not listed change none.
namespace Disponibilidad {

enum Grupo { Nuevo, Abrir, Cerrar, Guardar, Imprimir, OpcionesImpresion, MenuCalculos, Calculos, Ventana,
             NumGrupos };

// The moments that change command states: the handler, or the handler and the
// case, that applies a row.
enum class Momento {
    Inicio,
    FileNew,
    fileopen,
    mnucloseClick,
    FormCloseFinforma,
    FormCloseFinfo,
    FormCloseFrminforme,
    stgdatosEnter,
    stgdatosKeyPress,
    stgdatosKeyPressUltimaCelda,
    botonrClick,
    Cuantos
};

// What a row does to one group.
enum class Cambio : char { Activa, Desactiva, Igual };

struct Fila {
    Momento momento;
    std::array<Cambio, NumGrupos> cambios;
};

// The members of each group: menu items and toolbar buttons by name. The Calc
// group also holds the data grid's popup item of the current data-entry window.
const QStringList& Miembros(Grupo grupo);

// The row of a moment.
const Fila& FilaDe(Momento momento);

} // namespace Disponibilidad
