#include "disponibilidad.h"

#include <algorithm>
#include <cstring>

namespace Disponibilidad {

namespace {

constexpr Estado S = Estado::Si;
constexpr Estado N = Estado::No;
constexpr Estado I = Estado::Igual;

//                                       New Open Close Save Print Choices CalcMenu Calc Window
constexpr std::array<Fila, 11> Tabla{{
    {Inicio,                      {S, N, N, N, N, N, N, N, N}},
    {FileNew,                     {N, N, S, N, I, I, I, I, I}},
    {fileopen,                    {N, N, S, N, S, S, I, I, S}},
    {mnucloseClick,               {S, N, N, N, N, N, I, N, N}},
    {FormCloseFinforma,           {S, S, N, N, N, N, I, I, N}},
    {FormCloseFinfo,              {S, S, N, N, N, I, I, I, N}},
    {FormCloseFrminforme,         {S, S, N, N, N, I, I, I, N}},
    {stgdatosEnter,               {I, I, I, S, S, S, S, S, I}},
    {stgdatosKeyPress,            {I, I, I, I, S, I, S, S, I}},
    {stgdatosKeyPressUltimaCelda, {I, I, I, S, I, S, I, I, I}},
    {botonrClick,                 {I, I, I, N, N, N, S, N, I}},
}};

} // namespace

const QStringList& Miembros(Grupo grupo)
{
    static const std::array<QStringList, NumGrupos> miembros{{
        {"FileNewItem", "spdnuevo"},
        {"FileOpenItem", "spdabrir"},
        {"mnuclose", "spdclose"},
        {"FileSaveItem", "FileSaveAsItem", "spdguardar"},
        {"FilePrintItem", "spdprint"},
        {"PrintLasser", "PrintDeskjet", "spdprint1"},
        {"mnucalculos"},
        {"mnudunet", "mnuinforme", "pmnudunet"},
        {"WindowTileItem", "WindowCascadeItem", "spdmosaico", "spdcascada"},
    }};
    return miembros[grupo];
}

const Fila* FilaDe(const QString& manejador)
{
    const QByteArray nombre = manejador.toLatin1();
    const auto fila = std::find_if(Tabla.begin(), Tabla.end(),
                                   [&](const Fila& f) { return nombre == f.manejador; });
    return fila == Tabla.end() ? nullptr : &*fila;
}

} // namespace Disponibilidad
