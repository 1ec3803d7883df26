#pragma once

#include <functional>

class QPainter;
class QPrinter;

// The pages place columns in device pixels, so each family prints at the
// resolution its layout was drawn for: at a finer one the columns crowd
// together, at a coarser one the right-hand columns fall off the paper.
inline constexpr int PuntosPorPulgadaLasser = 600;
inline constexpr int PuntosPorPulgadaDeskjet = 300;

// Prints one page as one print job on `impresora`, which the print dialog has
// set up. A page that stops with an error (a study count that is not an
// integer) leaves nothing queued and no file behind, and the error goes on to
// the caller.
void ImprimeTrabajo(QPrinter& impresora, int puntosPorPulgada, const std::function<void(QPainter&)>& pagina);
