#pragma once

#include "calculo/calculo.h"
#include "marco/disponibilidad.h"
#include "marco/ventana_hija.h"

#include <QHash>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QString>
#include <optional>

class QAction;
class QMdiSubWindow;
class PanelEstado;
class TFinforma;

// The frame of the multiple-document interface: menu bar, toolbar, child
// windows and status line. Its handlers are the program's commands.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* padre = nullptr);
    ~TMainForm() override;

    QMdiArea* AreaHijas() const { return mdi; }
    QAction* Accion(const QString& nombre) const { return acciones.value(nombre); }

    // Sets the command states of the availability row of a moment.
    void AplicaDisponibilidad(Disponibilidad::Momento momento);
    // The modified marker, the text of the status panel `estado`; every
    // data-entry window's modified state follows it.
    QString Estado() const;
    void FijaEstado(const QString& texto);
    QString LineaEstado() const;

    void FileNew();
    void fileopen();
    // Abrir after its file dialog: opens the named study read-only.
    void AbreArchivo(const QString& ruta);
    // A study named on the command line: opens as Abrir opens it, under its
    // full name as the open dialog gives it, once the event loop runs.
    void AbreAlArrancar(const QString& archivo);
    // Abrir como estudio nuevo: a saved study into a new, editable window.
    void mnuabrirnuevoClick();
    void FileSave();
    void FileSaveAs();
    void PrintLasserClick();
    void FilePrint();
    // Informe de validación: the whole study, results and signatures in one PDF.
    void mnuvalidacionClick();
    void mnucloseClick();
    void FileExit();
    void WindowTile();
    void WindowCascade();
    void mnudunetClick();
    void mnuinformeClick();
    void mnugraficaClick();
    void mnudiagnosticoClick();
    void HelpContents();
    void HelpSearch();
    void HelpHowToUse();
    void HelpAbout();
    void FormActivate();

    // The frame hears each moment a child window reaches; every command that
    // opens a child window wires it so.
    void ConectaHija(VentanaHija* hija);

protected:
    bool event(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    using Orden = void (TMainForm::*)();
    struct EntradaMenu;
    struct BotonBarra;
    static const EntradaMenu menuPrincipal[];
    static const BotonBarra barra[];

    void CreaMenu();
    QWidget* CreaBarra();
    QWidget* CreaPanelEstado();
    // True when a data-entry window is open and its study passes the
    // completeness check; the check has told the user otherwise.
    bool EstudioCompleto();
    // The study of a complete data-entry window, calculated into `registro`;
    // nothing when the completeness check refused it.
    std::optional<Estudio> EstudioCalculado(TResultados& registro);
    QAction* NuevaAccion(const QString& nombre, const QString& hint, Orden orden);
    // A new child window in the frame, stored in its window reference and
    // wired to the frame.
    template <typename Ventana>
    Ventana* CreaHija(QPointer<Ventana>& referencia);
    // A new data-entry window, shown, with what it needs of the frame.
    TFinforma* CreaFinforma();

    QMdiArea* mdi = nullptr;
    PanelEstado* StatusLine = nullptr;
    PanelEstado* estado = nullptr;
    // Every command by name; the popup item of the data-entry window the
    // commands act on joins them while that window lives.
    QHash<QString, QPointer<QAction>> acciones;
    // The file names the open and save dialogs start from; the save dialog's
    // is also the file that Guardar writes, kept equal to the study's caption.
    QString nombreAbrir;
    QString nombreGuardar = QStringLiteral("Nuevo");
    // The record the results and report windows are written from.
    TResultados resultados;
};

template <typename Ventana>
Ventana* TMainForm::CreaHija(QPointer<Ventana>& referencia)
{
    auto* ventana = new Ventana;
    mdi->addSubWindow(ventana);
    ConectaHija(ventana);
    referencia = ventana;
    return ventana;
}

// The main window of the running program.
extern TMainForm* MainForm;
