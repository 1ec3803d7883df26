#pragma once

// Gives the application the program's icon, which every window then shows
// (the main window, the child windows and the dialogs alike).
void InstalaIconoAplicacion();
