#pragma once

#include "modelo.h"
#include "prevision.h"

#include "captura/finforma.h"
#include "marco/marco.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <optional>

class QMdiSubWindow;
class Respondedor;
class TMainForm;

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

// Watches the session as it runs and keeps the model up to date, each thing
// in the order it happens: it stands between the child windows and the main
// window, so it hears every moment a child window reports; it hears the
// commands the main window runs, the character keys that reach a
// data-entry window and the clicks on its buttons. A moment that does not fit
// what is happening is noted as a fault.
class Observador : public QObject, public Marco {
public:
    Observador(TMainForm& ventana, ModeloSesion& modelo, const Respondedor& respondedor, const QString& carpeta);
    ~Observador() override;

    void AplicaDisponibilidad(Disponibilidad::Momento momento) override;
    QString Estado() const override;
    void FijaEstado(const QString& texto) override;

    // Takes the state the next step starts from.
    void EmpiezaPaso();
    const Paso& PasoActual() const { return paso; }
    // The data-entry window the commands act on, as the model follows it.
    TFinforma* Actual() const { return actual; }
    // Forgets the windows that have gone.
    void OlvidaCerradas();

    // Watches the keys while the driver types.
    void VigilaTeclas(bool vigilar);
    // A key or click of the driver begins: what it brings is its own.
    void Marca();

    QStringList fallas;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Orden(const QString& nombre);
    void TeclaEnCaptura(QObject* objeto);
    void ConectaCaptura(TFinforma* ventana);
    TFinforma* CapturaNueva() const;
    void AvisoDeCierre(ModeloSesion::Momento momento, Paso::Clase clase);
    void Anota(const QString& comando);
    // Watches a child window from when it joins the frame.
    void Vigila(QMdiSubWindow* hija);
    void Cierre(QMdiSubWindow* hija);

    TMainForm& ventana;
    ModeloSesion& modelo;
    const Respondedor& respondedor;
    QString carpeta;
    Paso paso;
    QPointer<TFinforma> actual;
    QList<QPointer<TFinforma>> conectadas;
    QList<QPointer<QMdiSubWindow>> vigiladas;
    qsizetype marca = 0;
};
