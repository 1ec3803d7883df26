#pragma once

#include "diagnostico/grafica_calibracion.h"
#include "marco/ventana_hija.h"

class QAction;

// The calibration plot window: a snapshot of the plot of one study, with
// commands to print it and to export it to a file.
class TGraficaCalibracion : public VentanaHija {
    Q_OBJECT
public:
    explicit TGraficaCalibracion(const GraficaCalibracion& datos, QWidget* padre = nullptr);

    const GraficaCalibracion& Datos() const { return datos; }

    QAction* const accionImprimir;
    QAction* const accionExportar;

    // The platform's print dialog, then one landscape page with the plot.
    void Imprime();
    // The file dialog, then the file in the format its name's suffix gives.
    void Exporta();

    void FormClose() override;

private:
    const GraficaCalibracion datos;
};
