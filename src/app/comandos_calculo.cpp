#include "main_form.h"

#include "captura/finforma.h"
#include "graficas/abre_ventanas.h"
#include "resultados/finfo.h"
#include "resultados/frminforme.h"
#include "informe/texto_resultados.h"

#include <QMdiArea>

std::optional<Estudio> TMainForm::EstudioCalculado(TResultados& registro)
{
    if (!EstudioCompleto())
        return std::nullopt;
    const Estudio estudio = Finforma->Captura();
    CalculaLimites(estudio, registro);
    return estudio;
}

void TMainForm::mnudunetClick()
{
    const std::optional<Estudio> estudio = EstudioCalculado(resultados);
    if (!estudio)
        return;
    TFinfo* ventana = CreaHija(Finfo);
    ventana->show();
    ventana->AgregaLineas(TextoResultados(resultados, estudio->canad));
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
    TResultados limites;
    if (const std::optional<Estudio> estudio = EstudioCalculado(limites))
        AbreGraficaCalibracion(mdi, *estudio, limites);
}

void TMainForm::mnudiagnosticoClick()
{
    TResultados limites;
    if (const std::optional<Estudio> estudio = EstudioCalculado(limites))
        AbreDiagnostico(mdi, *estudio);
}
