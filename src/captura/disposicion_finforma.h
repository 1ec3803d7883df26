#pragma once

class Cuaderno;
class QAction;
class QLineEdit;
class QMdiSubWindow;
class QMenu;
class QPushButton;
class Rejilla;

// The controls of the data-entry window, named as in the window's design.
struct ControlesFinforma {
    Cuaderno* Thojas = nullptr;
    QLineEdit* emetodo = nullptr;
    QLineEdit* eanalista = nullptr;
    QLineEdit* efecha = nullptr;
    QLineEdit* ecanad = nullptr;
    QLineEdit* erecupera = nullptr;
    QLineEdit* eblanco = nullptr;
    QPushButton* boton1 = nullptr;
    Rejilla* stgblanco = nullptr;
    QLineEdit* enivel = nullptr;
    QPushButton* bnivel = nullptr;
    Rejilla* stgnivel = nullptr;
    QPushButton* botonr = nullptr;
    Rejilla* stgdatos = nullptr;
    QMenu* pmenu = nullptr;
    QAction* pmnudunet = nullptr;
};

// Builds the window's notebook and its four pages: each control where the
// design places it, with its caption, text at creation, maximum length and
// the name a screen reader hears; the data grid with its popup menu. What the
// controls do is the pages' own.
void CreaControles(QMdiSubWindow* ventana, ControlesFinforma& controles);
