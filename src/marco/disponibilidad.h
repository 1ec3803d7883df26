#pragma once

#include <QString>
#include <QStringList>
#include <array>

// Which commands each handler turns on or off. Handlers not listed change none.
namespace Disponibilidad {

enum Grupo { Nuevo, Abrir, Cerrar, Guardar, Imprimir, OpcionesImpresion, MenuCalculos, Calculos, Ventana,
             NumGrupos };

enum class Estado : char { Si, No, Igual };

struct Fila {
    const char* manejador;
    std::array<Estado, NumGrupos> estados;
};

// The members of each group: menu items and toolbar buttons by name. The Calc
// group also holds the data grid's popup item of the current data-entry window.
const QStringList& Miembros(Grupo grupo);

// The row of a handler; null when the handler changes no command.
const Fila* FilaDe(const QString& manejador);

// Handler names of the rows.
inline constexpr const char* Inicio = "Inicio";
inline constexpr const char* FileNew = "FileNew";
inline constexpr const char* fileopen = "fileopen";
inline constexpr const char* mnucloseClick = "mnucloseClick";
inline constexpr const char* FormCloseFinforma = "TFinforma.FormClose";
inline constexpr const char* FormCloseFinfo = "TFinfo.FormClose";
inline constexpr const char* FormCloseFrminforme = "Tfrminforme.FormClose";
inline constexpr const char* stgdatosEnter = "stgdatosEnter";
inline constexpr const char* stgdatosKeyPress = "stgdatosKeyPress";
inline constexpr const char* stgdatosKeyPressUltimaCelda = "stgdatosKeyPress.UltimaCelda";
inline constexpr const char* botonrClick = "botonrClick";

} // namespace Disponibilidad
