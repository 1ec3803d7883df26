#include "main_form.h"

#include "captura/finforma.h"
#include "graficas/abre_ventanas.h"
#include "resultados/finfo.h"
#include "resultados/frminforme.h"
#include "informe/texto_resultados.h"

#include <QMdiArea>

void TMainForm::mnudunetClick()
{
    if (!EstudioCompleto())
        return;
    const Estudio estudio = Finforma->Captura();
    CalculaLimites(estudio, resultados);
    TFinfo* ventana = CreaHija(Finfo);
    ventana->show();
    ventana->AgregaLineas(TextoResultados(resultados, estudio.canad));
}

void TMainForm::mnuinformeClick()
{
    if (!EstudioCompleto())
        return;
    Tfrminforme* ventana = CreaHija(frminforme);
    ventana->show();
    const Estudio estudio = Finforma->Captura();
    ventana->AgregaEstudio(estudio);
    CalculaLimites(estudio, resultados);
    ventana->AgregaLineas(TextoInformeResultados(resultados, estudio.canad));
}

// The plot and the diagnostics calculate on a record of their own, so that
// the record the results and report windows share is left as it was.
void TMainForm::mnugraficaClick()
{
    if (!EstudioCompleto())
        return;
    const Estudio estudio = Finforma->Captura();
    TResultados limites;
    CalculaLimites(estudio, limites);
    AbreGraficaCalibracion(mdi, estudio, limites);
}

void TMainForm::mnudiagnosticoClick()
{
    if (!EstudioCompleto())
        return;
    const Estudio estudio = Finforma->Captura();
    TResultados limites;
    CalculaLimites(estudio, limites);
    AbreDiagnostico(mdi, estudio);
}
