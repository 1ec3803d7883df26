#pragma once

class TMainForm;

// The commands over the main window's child windows, and Salir.
void mnucloseClick(TMainForm& marco);
void FileExit(TMainForm& marco);
void WindowTile(TMainForm& marco);
void WindowCascade(TMainForm& marco);
