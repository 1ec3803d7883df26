#pragma once

#include "modelo.h"
#include "prevision.h"

#include "captura/finforma.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <optional>

class QMdiSubWindow;

// What a step found when it began, and what happened during it.
struct Paso {
    enum class Clase { Captura, Resultados, Informe, Otra };
    struct Hija {
        QPointer<QMdiSubWindow> ventana;
        Clase clase;
    };

    // At the start.
    ModeloSesion inicial;
    QList<Hija> hijas;
    QPointer<QMdiSubWindow> activa;
    QPointer<TFinforma> actual;
    bool hayActual = false;  // the window may be gone by the end of the step
    QString titulo;
    std::optional<Prevision::Validacion> validacion;
    std::optional<EstudioLeido> enArchivo;
    bool seEscribe = false;
    QHash<QString, QByteArray> archivos;

    // During the step. A stretch of the boxes and dialogs the step showed:
    // those one key or click brought, from `desde` up to `hasta` (to the end
    // of the step while it is -1).
    struct Tramo {
        qsizetype desde = 0;
        qsizetype hasta = -1;
    };
    // What happened, in order: a command run, a window asked to close, a
    // character key that reached a data-entry window.
    struct Suceso {
        enum class Tipo { Orden, Cierre, Tecla } tipo = Tipo::Tecla;
        QString comando = {};                  // the command of an Orden
        Tramo tramo = {};                      // the boxes an Orden or a Cierre brought
        QPointer<QMdiSubWindow> ventana = {};  // the window of a Cierre,
        Clase clase = Clase::Otra;             // its class,
        qsizetype hijas = 0;                   // the children then, itself among them,
        bool modificado = false;               // and whether the marker read "Modificado"
    };
    QList<Suceso> sucesos;
    int teclasDatos = 0;
    int teclasUltimaCelda = 0;
    int clicsBotonr = 0;
    QList<ModeloSesion::Momento> avisados;
};

Paso::Clase ClaseDe(const QMdiSubWindow* ventana);
