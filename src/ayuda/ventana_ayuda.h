#pragma once

#include "catalogo_ayuda.h"
#include "visor_ayuda.h"

#include <QWidget>

class NavegadorAyuda;
class QLineEdit;
class QListWidget;
class QTabWidget;

// The program's help viewer: a contents list and a keyword search beside the
// page area, with back and forward. It reads the folder of help pages once,
// when it is created, and reports a missing folder or page in its own page
// area.
class TVentanaAyuda : public QWidget, public VisorAyuda {
    Q_OBJECT
public:
    // The owner keeps the window for the program's lifetime; the window
    // stays a window of its own.
    explicit TVentanaAyuda(const QString& carpeta, QWidget* dueno = nullptr);

    void Atiende(const PeticionAyuda& peticion) override;

    // The file name of the page shown, empty while a notice is shown.
    QString PaginaActual() const;
    QString TextoActual() const;

private:
    QWidget* CreaBarra();
    QWidget* CreaContenido();
    QWidget* CreaBusqueda();
    void Abre(const QString& archivo);
    void Avisa(const QString& titulo, const QString& texto);
    void FiltraClaves(const QString& texto);
    void MuestraPaginasDeClave();
    // Called before the browser's history holds the new page, hence the name passed.
    void MarcaEnContenido(const QString& actual);

    CatalogoAyuda catalogo;
    NavegadorAyuda* texto = nullptr;
    QTabWidget* pestanas = nullptr;
    QListWidget* contenido = nullptr;
    QLineEdit* busqueda = nullptr;
    QListWidget* claves = nullptr;
    QListWidget* encontradas = nullptr;
    // True while the page area shows a notice instead of a page.
    bool enAviso = false;
};
