#pragma once

#include <QHash>
#include <QPair>
#include <QTableWidget>

class QValidator;

// A string grid with one fixed label column 0 and one fixed header row 0,
// addressed as Cells(column, row) like the study's layout. Cells beyond the
// column count (the data grid's hidden column 2) are kept but not shown.
// The current cell is always in edit mode while the grid has the focus.
class Rejilla : public QTableWidget {
    Q_OBJECT
public:
    // The creation set also allows range selection (and, on the data grid,
    // column sizing); both switching sets drop them. TabEntreCeldas adds goTabs.
    enum class Opciones { Creacion, TabEntreCeldas, TabSaleDeRejilla };

    Rejilla(int columnas, int filas, int anchoColumna, QWidget* padre = nullptr);

    int ColCount() const { return columnCount(); }
    int RowCount() const { return rowCount(); }
    void SetColCount(int columnas);
    // A grid keeps at least one row, as its header row.
    void SetRowCount(int filas);

    QString Cells(int columna, int fila) const;
    void SetCells(int columna, int fila, const QString& texto);

    int Col() const { return currentColumn(); }
    int Row() const { return currentRow(); }
    void SetCeldaActual(int columna, int fila);

    // The validator of every cell editor; the grid keeps ownership elsewhere.
    void FijaValidador(const QValidator* validador) { validadorCeldas = validador; }

    void FijaOpciones(Opciones opciones);
    Opciones OpcionesActuales() const { return opciones; }

    // Moves as Tab or Shift+Tab does under the current option set.
    void MueveTab(bool adelante);

    // Emitted for every character key the grid or its cell editor receives,
    // before the key is processed.
    Q_SIGNAL void teclaPulsada(QChar tecla);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    bool focusNextPrevChild(bool adelante) override;
    void focusInEvent(QFocusEvent* evento) override;
    void currentChanged(const QModelIndex& actual, const QModelIndex& anterior) override;

private:
    friend class DelegadoRejilla;
    void PreparaCeldas();
    void PideEditor();
    void AbreEditor();
    void SalDeRejilla(bool adelante);

    Opciones opciones = Opciones::Creacion;
    const QValidator* validadorCeldas = nullptr;
    bool reenviandoTecla = false;
    bool saliendo = false;
    bool editorPedido = false;
    QHash<QPair<int, int>, QString> fueraDeRejilla;
};

// The character a key event types, '\r' for Enter; null for keys that type
// none (and for Tab, which only moves).
QChar CaracterDeTecla(const QKeyEvent* evento);
