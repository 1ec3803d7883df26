#include "pagina_datos.h"

#include "comprobaciones.h"
#include "comun_paginas.h"
#include "guia_captura.h"
#include "marco/dialogos.h"
#include "calculo/estudio.h"
#include "calculo/forma_estudio.h"
#include "calculo/mensajes_captura.h"
#include "calculo/numeros.h"
#include "controles/rejilla.h"

#include <QAction>
#include <QLineEdit>

PaginaDatos::PaginaDatos(GuiaCaptura& guia, Rejilla* stgdatos, QAction* pmnudunet, QLineEdit* enivel,
                         Rejilla* stgnivel)
    : QObject(&guia), guia(guia), stgdatos(stgdatos), pmnudunet(pmnudunet), enivel(enivel), stgnivel(stgnivel)
{
    ConectaTeclasRejilla(stgdatos, this, [this](QChar tecla) { stgdatosKeyPress(tecla); });
}

void PaginaDatos::stgdatosEnter()
{
    guia.Anuncia(Disponibilidad::Momento::stgdatosEnter);
    if (!CeldasDeNivelesCoinciden(guia, enivel, stgnivel))
        return;
    const int m = stgnivel->ColCount() - 1;
    for (int i = 1; i <= m; ++i) {
        const bool faltaValor = stgnivel->Cells(i, 1).isEmpty();
        if (faltaValor || stgnivel->Cells(i, 2).isEmpty()) {
            guia.Avisa((faltaValor ? QStringLiteral("Falta capturar el valor del nivel %1")
                                   : QStringLiteral("Falta capturar la replica del nivel %1"))
                           .arg(i),
                       stgnivel);
            return;
        }
    }
    const std::optional<QList<int>> replicas = ReplicasPorNivel(m);
    if (!replicas)
        return;
    long long suma = 0;
    for (int r : *replicas)
        suma += r;
    stgdatos->FijaRowCount(int(qMax(0LL, suma) + 1));
    stgdatos->FijaEtiquetasFilas(EtiquetasDatos(*replicas, stgdatos->RowCount() - 1));
    if (stgdatos->RowCount() - 1 != suma)
        guia.Avisa(QStringLiteral("El número de celdas de captura, no coincide con el número de replicas por nivel."),
                   stgnivel);
}

// The replicate counts of the levels, or a message and the focus back in the
// levels grid when one is not a whole number or they add up to more rows than
// the window can hold.
std::optional<QList<int>> PaginaDatos::ReplicasPorNivel(int niveles)
{
    QList<int> replicas;
    long long filas = 0;
    for (int i = 1; i <= niveles; ++i) {
        const std::optional<int> r = LeeEntero(stgnivel->Cells(i, 2));
        if (!r) {
            guia.Avisa(QString::fromUtf8(MensajeCaptura::NoNumerico), stgnivel);
            return std::nullopt;
        }
        replicas << *r;
        filas += qMax(0, *r);
    }
    if (filas > MaximoFilasDatos) {
        guia.Avisa(QStringLiteral("El total de réplicas por nivel excede el máximo de %1 filas de datos.")
                       .arg(MaximoFilasDatos),
                   stgnivel);
        return std::nullopt;
    }
    return replicas;
}

void PaginaDatos::stgdatosKeyPress(QChar)
{
    if (TeclaEnUltimaCelda(guia, stgdatos)) {
        stgdatos->FijaOpciones(Rejilla::Opciones::TabSaleDeRejilla);
        guia.Anuncia(Disponibilidad::Momento::stgdatosKeyPressUltimaCelda);
        pmnudunet->setEnabled(true);
    }
    guia.Anuncia(Disponibilidad::Momento::stgdatosKeyPress);
}

// Every exit ends with the focus back in the grid, except when the user has
// chosen another tab: that page stays reachable.
void PaginaDatos::stgdatosExit()
{
    stgdatos->FijaOpciones(Rejilla::Opciones::TabEntreCeldas);
    stgdatos->FijaCeldaActual(1, 1);
    for (int i = 1; i < stgdatos->RowCount(); ++i) {
        const QString celda = stgdatos->Cells(1, i);
        if (celda.isEmpty() || !LeeDecimal(celda)) {
            Dialogos::Mensaje(celda.isEmpty() ? QStringLiteral("Falta capturar el %1 º dato.").arg(i)
                                              : QStringLiteral("El dato%1 no es un valor numérico.").arg(i));
            break;
        }
    }
    const int elegida = guia.PaginaElegida();
    if (elegida < 0 || elegida == 3)
        guia.MuestraPagina(3, stgdatos);
}
