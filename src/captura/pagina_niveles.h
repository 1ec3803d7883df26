#pragma once

#include <QObject>

class GuiaCaptura;
class QLineEdit;
class QPushButton;
class Rejilla;

// Writes the column headers of the first m levels.
void EtiquetaNiveles(Rejilla* stgnivel, int m);

// The levels page: the number of levels, its button that sizes the levels
// grid, the grid's checks, and the button that accepts the replicate counts
// and opens the data grid. Entering the number of levels first checks the
// blanks grid against the number of blanks.
class PaginaNiveles : public QObject {
public:
    struct Blancos {
        QLineEdit* eblanco;
        Rejilla* stgblanco;
    };

    PaginaNiveles(GuiaCaptura& guia, QLineEdit* enivel, QPushButton* bnivel, Rejilla* stgnivel, QPushButton* botonr,
                  Blancos blancos, Rejilla* stgdatos);

    void enivelEnter();
    void enivelExit();
    void bnivelExit();
    void stgnivelEnter();
    void stgnivelExit();

private:
    void enivelKeyPress(QChar tecla);
    void bnivelClick();
    void stgnivelKeyPress(QChar tecla);
    void botonrClick();

    GuiaCaptura& guia;
    QLineEdit* enivel;
    QPushButton* bnivel;
    Rejilla* stgnivel;
    QPushButton* botonr;
    Blancos blancos;
    Rejilla* stgdatos;
};
