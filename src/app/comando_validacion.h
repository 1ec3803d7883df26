#pragma once

class TMainForm;

// Informe de validación: the whole study, results and signatures in one PDF.
void mnuvalidacionClick(TMainForm& marco);
