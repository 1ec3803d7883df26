#pragma once

#include "resultados/ventana_texto.h"

// The regression diagnostics window: a snapshot of the diagnostics text of one
// study, read-only, wrapped to the window and scrolled when longer.
class TDiagnostico : public VentanaTexto {
    Q_OBJECT
public:
    explicit TDiagnostico(QWidget* padre = nullptr);
};
