#pragma once

#include <QTableView>

// One fixed part of a grid (its row 0, its column 0, or the corner cell where
// they meet) drawn by a view of the grid's own model laid over the grid's
// viewport: the fixed row follows only the horizontal scroll, the fixed
// column only the vertical one, the corner neither. The grid's cell editor
// passes under it. It takes no focus; clicks on it do nothing, and the right
// button and the wheel act on the grid.
class CeldasFijas : public QTableView {
public:
    enum class Parte { Fila, Columna, Esquina };

    // Any table view will do as the grid; the part becomes its child.
    CeldasFijas(QTableView* rejilla, Parte parte);

    // Takes the grid's section sizes, viewport geometry and scroll position.
    void Ajusta();

protected:
    bool viewportEvent(QEvent* evento) override;

private:
    QTableView* rejilla;
    Parte parte;
};
