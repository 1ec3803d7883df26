#pragma once

#include <QObject>

class GuiaCaptura;
class QLineEdit;
class QPushButton;
class Rejilla;

// Writes the row labels of the first n blanks.
void EtiquetaBlancos(Rejilla* stgblanco, int n);

// The blanks page: the number of blanks, its button that sizes the blanks
// grid, and the grid's checks. Enter in the last blank leads on to the number
// of levels, `enivel`.
class PaginaBlancos : public QObject {
public:
    PaginaBlancos(GuiaCaptura& guia, QLineEdit* eblanco, QPushButton* boton1, Rejilla* stgblanco, QLineEdit* enivel);

    void eblancoExit();
    void stgblancoEnter();
    void stgblancoExit();

private:
    void eblancoKeyPress(QChar tecla);
    void boton1Click();
    void stgblancoKeyPress(QChar tecla);

    GuiaCaptura& guia;
    QLineEdit* eblanco;
    QPushButton* boton1;
    Rejilla* stgblanco;
    QLineEdit* enivel;
};
