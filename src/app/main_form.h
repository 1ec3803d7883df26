#pragma once

#include "calculo/calculo.h"

#include <QHash>
#include <QMainWindow>
#include <QString>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;

// The frame of the multiple-document interface: menu bar, toolbar, child
// windows and status line. Its handlers are the program's commands.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* padre = nullptr);

    QMdiArea* AreaHijas() const { return mdi; }
    QAction* Accion(const QString& nombre) const { return acciones.value(nombre); }

    // Sets the command states of the availability row of a handler.
    void AplicaDisponibilidad(const char* manejador);

    // The modified marker, the text of the panel `estado`.
    QString Estado() const;
    void FijaEstado(const QString& texto);
    QString LineaEstado() const;

    void FileNew();
    void fileopen();
    void FileSave();
    void FileSaveAs();
    void PrintLasserClick();
    void FilePrint();
    void mnucloseClick();
    void FileExit();
    void WindowTile();
    void WindowCascade();
    void mnudunetClick();
    void mnuinformeClick();
    void HelpContents();
    void HelpSearch();
    void HelpHowToUse();
    void HelpAbout();
    void FormActivate();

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
    QAction* NuevaAccion(const QString& nombre, const QString& hint, Orden orden);

    QMdiArea* mdi = nullptr;
    QLabel* StatusLine = nullptr;
    QLabel* estado = nullptr;
    QHash<QString, QAction*> acciones;
    // The file names the open and save dialogs start from; the save dialog's
    // is also the file that Guardar writes, kept equal to the study's caption.
    QString nombreAbrir;
    QString nombreGuardar = QStringLiteral("Nuevo");
    // The record the results and report windows are written from.
    TResultados resultados;
};

// The main window of the running program.
extern TMainForm* MainForm;
