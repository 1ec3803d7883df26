#pragma once

#include <QString>
#include <QStringList>
#include <array>

class TFinforma;
class TMainForm;

// The command states, the data grid's popup item and the modified marker as
// the table of moments makes them: each moment sets fixed groups of commands
// to fixed values, and a group keeps its value until another moment changes
// it. Written from the table itself, apart from the program's own.
class ModeloSesion {
public:
    enum Grupo { Nuevo, Abrir, Cerrar, Guardar, Imprimir, OpcionesImpresion, MenuCalculos, Calculos, Ventana,
                 NumGrupos };
    enum class Momento { Inicio, FileNew, fileopen, mnucloseClick, CierreFinforma, CierreFinfo, CierreInforme,
                         EntraDatos, TeclaDatos, TeclaUltimaCelda, botonr };

    ModeloSesion() { Aplica(Momento::Inicio); }

    void Aplica(Momento momento);
    // A new data-entry window: its popup item starts off, whatever the
    // Cálculos items show.
    void NuevaCaptura() { popup = false; }
    bool Activo(Grupo grupo) const { return grupos[grupo]; }

    // The text the status panel should hold.
    QString marcador;

    // Where the main window, and the popup item of the current data-entry
    // window, disagree with the model; empty when they agree.
    QStringList Diferencias(const TMainForm& ventana, const TFinforma* actual) const;

    // The menu items and toolbar buttons of a group, by name.
    static const QStringList& Miembros(Grupo grupo);
    static QString Nombre(Momento momento);

private:
    std::array<bool, NumGrupos> grupos{};
    bool popup = false;
};
