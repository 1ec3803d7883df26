#include "paso.h"

#include "graficas/fdiagnostico.h"
#include "graficas/fgrafica.h"
#include "resultados/finfo.h"
#include "resultados/frminforme.h"

Paso::Clase ClaseDe(const QMdiSubWindow* ventana)
{
    if (qobject_cast<const TFinforma*>(ventana))
        return Paso::Clase::Captura;
    if (qobject_cast<const TFinfo*>(ventana) || qobject_cast<const TGraficaCalibracion*>(ventana)
        || qobject_cast<const TDiagnostico*>(ventana))
        return Paso::Clase::Resultados;
    if (qobject_cast<const Tfrminforme*>(ventana))
        return Paso::Clase::Informe;
    return Paso::Clase::Otra;
}
