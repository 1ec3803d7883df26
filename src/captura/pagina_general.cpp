#include "pagina_general.h"

#include "comun_paginas.h"
#include "guia_captura.h"
#include "controles/filtro_teclas.h"
#include "controles/rejilla.h"

#include <QLineEdit>

PaginaGeneral::PaginaGeneral(GuiaCaptura& guia, QLineEdit* emetodo, QLineEdit* eanalista, QLineEdit* efecha,
                             QLineEdit* ecanad, QLineEdit* erecupera, Rejilla* stgdatos)
    : QObject(&guia), guia(guia), emetodo(emetodo), eanalista(eanalista), efecha(efecha), ecanad(ecanad),
      erecupera(erecupera), stgdatos(stgdatos)
{
    new FiltroTeclas(emetodo, [this](QChar tecla) { emetodoKeyPress(tecla); });
    new FiltroTeclas(eanalista, [this](QChar tecla) { eanalistaKeyPress(tecla); });
    new FiltroTeclas(efecha, [this](QChar tecla) { efechaKeyPress(tecla); });
    new FiltroTeclas(ecanad, [this](QChar tecla) { ecanadKeyPress(tecla); });
    new FiltroTeclas(erecupera, [this](QChar tecla) { erecuperaKeyPress(tecla); });
}

void PaginaGeneral::emetodoKeyPress(QChar tecla) { TeclaGeneral(guia, emetodo, tecla, eanalista); }
void PaginaGeneral::eanalistaKeyPress(QChar tecla) { TeclaGeneral(guia, eanalista, tecla, efecha); }
void PaginaGeneral::efechaKeyPress(QChar tecla) { TeclaGeneral(guia, efecha, tecla, ecanad); }
void PaginaGeneral::ecanadKeyPress(QChar tecla) { TeclaGeneral(guia, ecanad, tecla, erecupera); }
void PaginaGeneral::erecuperaKeyPress(QChar tecla) { TeclaGeneral(guia, erecupera, tecla, nullptr); }

void PaginaGeneral::erecuperaExit() { stgdatos->FijaCells(1, 0, erecupera->text()); }
