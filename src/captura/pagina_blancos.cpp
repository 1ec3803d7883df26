#include "pagina_blancos.h"

#include "comprobaciones.h"
#include "comun_paginas.h"
#include "guia_captura.h"
#include "marco/dialogos.h"
#include "marco/error_estandar.h"
#include "calculo/forma_estudio.h"
#include "calculo/mensajes_captura.h"
#include "calculo/numeros.h"
#include "controles/filtro_teclas.h"
#include "controles/rejilla.h"

#include <QLineEdit>
#include <QPushButton>

void EtiquetaBlancos(Rejilla* stgblanco, int n)
{
    for (int i = 1; i <= n; ++i)
        stgblanco->FijaCells(0, i, EtiquetaBlanco(i));
}

PaginaBlancos::PaginaBlancos(GuiaCaptura& guia, QLineEdit* eblanco, QPushButton* boton1, Rejilla* stgblanco,
                             QLineEdit* enivel)
    : QObject(&guia), guia(guia), eblanco(eblanco), boton1(boton1), stgblanco(stgblanco), enivel(enivel)
{
    new FiltroTeclas(eblanco, [this](QChar tecla) { eblancoKeyPress(tecla); });
    ConectaComando(boton1, &QPushButton::clicked, this, [this] { boton1Click(); });
    ConectaTeclasRejilla(stgblanco, this, [this](QChar tecla) { stgblancoKeyPress(tecla); });
}

void PaginaBlancos::eblancoKeyPress(QChar tecla) { TeclaGeneral(guia, eblanco, tecla, boton1); }

void PaginaBlancos::eblancoExit()
{
    if (CuentaValida(guia, eblanco, QString::fromUtf8(MensajeCaptura::FaltaBlancosEnSuPagina),
                     QString::fromUtf8(MensajeCaptura::FueraDeRangoBlancos)))
        guia.Enfoca(boton1);
}

void PaginaBlancos::boton1Click()
{
    const std::optional<int> n = LeeCuentaEnRango(eblanco);
    if (!n)
        return;
    stgblanco->FijaRowCount(*n + 1);
    EtiquetaBlancos(stgblanco, *n);
    HabilitaRejilla(guia, stgblanco);
}

void PaginaBlancos::stgblancoEnter() { CeldasDeBlancosCoinciden(guia, eblanco, stgblanco); }

void PaginaBlancos::stgblancoKeyPress(QChar tecla)
{
    if (!TeclaEnUltimaCelda(guia, stgblanco))
        return;
    if (tecla == QChar('\r')) {
        stgblanco->FijaOpciones(Rejilla::Opciones::TabSaleDeRejilla);
        guia.MuestraPagina(2, enivel);
    }
    stgblanco->FijaOpciones(Rejilla::Opciones::TabSaleDeRejilla);
}

void PaginaBlancos::stgblancoExit()
{
    stgblanco->FijaOpciones(Rejilla::Opciones::TabEntreCeldas);
    stgblanco->FijaCeldaActual(1, 1);
    for (int i = 1; i < stgblanco->RowCount(); ++i) {
        const QString celda = stgblanco->Cells(1, i);
        if (celda.isEmpty()) {
            guia.Avisa(QStringLiteral("Falta capturar el %1 º dato de los blancos.").arg(i), stgblanco);
            return;
        }
        if (!LeeDecimal(celda)) {
            // The page stays as it is: only the focus goes back.
            Dialogos::Mensaje(QStringLiteral("El dato%1 no es un valor numérico.").arg(i));
            guia.Enfoca(stgblanco);
            return;
        }
    }
}
