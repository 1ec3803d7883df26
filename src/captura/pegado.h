#pragma once

class Rejilla;

// Paste and Copy in the window's three grids: values down the blanks and
// data columns, and across the levels grid, whose second row takes whole
// replicate counts.
void PreparaPegado(Rejilla* stgblanco, Rejilla* stgnivel, Rejilla* stgdatos);
