#pragma once

class QAbstractScrollArea;
class QContextMenuEvent;
class QWheelEvent;

// Events that a widget laid over a view (its cell editor, its fixed cells)
// passes on to the view's viewport, at the same place on the screen, so that
// the view answers them as its own.
void ReenviaMenuContextual(QAbstractScrollArea* vista, const QContextMenuEvent* evento);
void ReenviaRueda(QAbstractScrollArea* vista, const QWheelEvent* evento);
