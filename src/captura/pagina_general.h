#pragma once

#include <QObject>

class GuiaCaptura;
class QLineEdit;
class Rejilla;

// The general information page: every key marks the study, Enter in a field
// that holds text moves on to the next field, and the units of the recovered
// quantity head the data column.
class PaginaGeneral : public QObject {
public:
    PaginaGeneral(GuiaCaptura& guia, QLineEdit* emetodo, QLineEdit* eanalista, QLineEdit* efecha,
                  QLineEdit* ecanad, QLineEdit* erecupera, Rejilla* stgdatos);

    void erecuperaExit();

private:
    void emetodoKeyPress(QChar tecla);
    void eanalistaKeyPress(QChar tecla);
    void efechaKeyPress(QChar tecla);
    void ecanadKeyPress(QChar tecla);
    void erecuperaKeyPress(QChar tecla);

    GuiaCaptura& guia;
    QLineEdit* emetodo;
    QLineEdit* eanalista;
    QLineEdit* efecha;
    QLineEdit* ecanad;
    QLineEdit* erecupera;
    Rejilla* stgdatos;
};
