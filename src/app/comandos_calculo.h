#pragma once

class TMainForm;

// The Cálculos commands of the main window, over the study of the data-entry
// window once it passes the completeness check.
void mnudunetClick(TMainForm& marco);
void mnuinformeClick(TMainForm& marco);
void mnugraficaClick(TMainForm& marco);
void mnudiagnosticoClick(TMainForm& marco);
