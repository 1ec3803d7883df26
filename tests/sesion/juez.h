#pragma once

#include "observador.h"
#include "respuestas.h"

#include <QStringList>

class ModeloSesion;
class TMainForm;

// Looks at what a step left behind, once its events have run: the windows
// that closed and the moments they reported, the boxes and dialogs it showed
// against what the study and the commands call for, the files it saved read
// back, and the command states, the popup item and the marker against the
// model, which it brings up to date with the marker's new text.
class Juez {
public:
    Juez(TMainForm& ventana, ModeloSesion& modelo, Observador& observador, const Respondedor& respondedor);

    // The faults of the step that has just run; empty when there are none.
    QStringList Juzga();
    // The same for Salir, after which the main window is closed.
    QStringList JuzgaSalida();

private:
    void Empieza();
    // Reads next the boxes and dialogs of one stretch of the step.
    void Lee(const Paso::Tramo& tramo);
    bool Cerrada(const QPointer<QMdiSubWindow>& hija) const;
    void JuzgaCierre(const Paso::Suceso& cierre);
    void JuzgaAvisosDeCierre();
    void JuzgaOrden(const Paso::Suceso& orden);
    void JuzgaMomentos();
    void JuzgaVentanas();
    bool JuzgaPregunta(bool modificado);
    bool JuzgaGuardado(bool conDialogo);
    void JuzgaEscrito(const QString& destino);
    void JuzgaCalculo(const QString& comando);
    void JuzgaApertura();
    void JuzgaImpresion();
    bool Valida();

    const Respondedor::Mostrado* Siguiente();
    bool Espera(Dialogos::Tipo tipo, const QString& texto = {});
    int NuevasHijas(Paso::Clase clase) const;
    bool HuboError() const;

    TMainForm& ventana;
    ModeloSesion& modelo;
    Observador& observador;
    const Respondedor& respondedor;
    const Paso* paso = nullptr;
    qsizetype siguiente = 0;
    qsizetype limite = 0;
    QStringList fallas;
    QStringList impresos;
};
