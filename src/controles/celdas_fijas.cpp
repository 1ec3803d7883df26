#include "celdas_fijas.h"

#include "reenvio.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QWheelEvent>

CeldasFijas::CeldasFijas(QTableView* rejilla, Parte parte)
    : QTableView(rejilla), rejilla(rejilla), parte(parte)
{
    setModel(rejilla->model());
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(rejilla->horizontalScrollMode());
    setVerticalScrollMode(rejilla->verticalScrollMode());
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    // Rows and columns the grid gains come at its sizes here too, so that
    // Ajusta resizes none of them: resizing thousands, one at a time, takes seconds.
    horizontalHeader()->setDefaultSectionSize(rejilla->horizontalHeader()->defaultSectionSize());
    verticalHeader()->setDefaultSectionSize(rejilla->verticalHeader()->defaultSectionSize());
    setShowGrid(rejilla->showGrid());
    setGridStyle(rejilla->gridStyle());
    const auto ajusta = [this] { Ajusta(); };
    connect(rejilla->horizontalHeader(), &QHeaderView::sectionResized, this, ajusta);
    connect(rejilla->verticalHeader(), &QHeaderView::sectionResized, this, ajusta);
    connect(rejilla->horizontalHeader(), &QHeaderView::sectionCountChanged, this, ajusta);
    connect(rejilla->verticalHeader(), &QHeaderView::sectionCountChanged, this, ajusta);
    connect(rejilla->horizontalScrollBar(), &QScrollBar::valueChanged, this, ajusta);
    connect(rejilla->verticalScrollBar(), &QScrollBar::valueChanged, this, ajusta);
    connect(rejilla->horizontalScrollBar(), &QScrollBar::rangeChanged, this, ajusta);
    connect(rejilla->verticalScrollBar(), &QScrollBar::rangeChanged, this, ajusta);
}

// Only the sections a part shows take the grid's sizes: the fixed row shows
// row 0 across every column, the fixed column column 0 down every row.
void CeldasFijas::Ajusta()
{
    const int columnas = parte == Parte::Fila ? model()->columnCount() : qMin(1, model()->columnCount());
    const int filas = parte == Parte::Columna ? model()->rowCount() : qMin(1, model()->rowCount());
    for (int c = 0; c < columnas; ++c)
        setColumnWidth(c, rejilla->columnWidth(c));
    for (int f = 0; f < filas; ++f)
        setRowHeight(f, rejilla->rowHeight(f));
    const QRect area = rejilla->viewport()->geometry();
    const int ancho = qMin(area.width(), rejilla->columnWidth(0) + (showGrid() ? 1 : 0));
    const int alto = qMin(area.height(), rejilla->rowHeight(0) + (showGrid() ? 1 : 0));
    setGeometry(area.x(), area.y(), parte == Parte::Fila ? area.width() : ancho,
                parte == Parte::Columna ? area.height() : alto);
    setVisible(model()->rowCount() > 0 && model()->columnCount() > 0);
    updateGeometries();
    horizontalScrollBar()->setValue(parte == Parte::Fila ? rejilla->horizontalScrollBar()->value() : 0);
    verticalScrollBar()->setValue(parte == Parte::Columna ? rejilla->verticalScrollBar()->value() : 0);
}

bool CeldasFijas::viewportEvent(QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::ContextMenu:
        ReenviaMenuContextual(rejilla, static_cast<QContextMenuEvent*>(evento));
        return true;
    case QEvent::Wheel:
        ReenviaRueda(rejilla, static_cast<QWheelEvent*>(evento));
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return true;
    default:
        return QTableView::viewportEvent(evento);
    }
}
