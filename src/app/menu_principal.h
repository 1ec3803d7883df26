#pragma once

class TMainForm;

// The main window as the program runs it: the frame with its menu tree and
// toolbar, each action wired to its command, and the command states of the
// start. Every main window is made here, so that none lacks its commands.
TMainForm* CreaMainForm();
