#pragma once

#include <QList>
#include <QObject>
#include <optional>

class GuiaCaptura;
class QAction;
class QLineEdit;
class Rejilla;

// The data capture page: the data grid is built from the levels grid each
// time it is entered, its keys make calculating, printing and saving
// available along with the popup item `pmnudunet`, and its exit check keeps
// the focus in the grid.
class PaginaDatos : public QObject {
public:
    PaginaDatos(GuiaCaptura& guia, Rejilla* stgdatos, QAction* pmnudunet, QLineEdit* enivel, Rejilla* stgnivel);

    void stgdatosEnter();
    void stgdatosExit();

private:
    void stgdatosKeyPress(QChar tecla);
    std::optional<QList<int>> ReplicasPorNivel(int niveles);

    GuiaCaptura& guia;
    Rejilla* stgdatos;
    QAction* pmnudunet;
    QLineEdit* enivel;
    Rejilla* stgnivel;
};
