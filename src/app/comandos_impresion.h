#pragma once

class TMainForm;

// The print entries of the main window: each shows its print options dialog.
void PrintLasserClick(TMainForm& marco);
void FilePrint(TMainForm& marco);
