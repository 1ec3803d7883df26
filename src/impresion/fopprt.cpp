#include "fopprt.h"

#include "paginas_deskjet.h"
#include "paginas_lasser.h"
#include "trabajo_impresion.h"

QPointer<TFopprt1> Fopprt1;
QPointer<TFopprt> Fopprt;

TFopprt1::TFopprt1(QWidget* padre)
    : DialogoOpciones(padre, QStringLiteral("Imprimir en Lasser:"), PuntosPorPulgadaLasser)
{
    setObjectName(QStringLiteral("Fopprt1"));
}

void TFopprt1::ImprimeGeneral(QPainter& pintor, const HojaEstudio& hoja) { ImprimeGeneralLasser(pintor, hoja); }

void TFopprt1::ImprimeLimites(QPainter& pintor, const HojaEstudio& hoja, const TResultados& resultados)
{
    ImprimeLimitesLasser(pintor, hoja, resultados);
}

TFopprt::TFopprt(QWidget* padre)
    : DialogoOpciones(padre, QStringLiteral("Imprimir:"), PuntosPorPulgadaDeskjet)
{
    setObjectName(QStringLiteral("Fopprt"));
}

void TFopprt::ImprimeGeneral(QPainter& pintor, const HojaEstudio& hoja) { ImprimeGeneralDeskjet(pintor, hoja); }

void TFopprt::ImprimeLimites(QPainter& pintor, const HojaEstudio& hoja, const TResultados& resultados)
{
    ImprimeLimitesDeskjet(pintor, hoja, resultados);
}

void CreaDialogosImpresion(QWidget* ventanaPrincipal)
{
    Fopprt1 = new TFopprt1(ventanaPrincipal);
    Fopprt = new TFopprt(ventanaPrincipal);
}

void MuestraOpcionesLasser()
{
    if (Fopprt1)
        Fopprt1->Muestra();
}

void MuestraOpcionesDeskjet()
{
    if (Fopprt)
        Fopprt->Muestra();
}
