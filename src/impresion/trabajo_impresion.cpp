#include "trabajo_impresion.h"

#include "calculo/error_aplicacion.h"

#include <QFile>
#include <QPainter>
#include <QPicture>
#include <QPrinter>

namespace {

// Qt's print engines cannot abandon a job once it has begun (a printer job is
// queued, and a file written, when the painter ends), so the page is first
// drawn on a scratch device: a count that does not convert stops the command
// there, before the job begins. The page reads the same study both times.
void EnsayaPagina(const std::function<void(QPainter&)>& pagina)
{
    QPicture borrador;
    QPainter pintor(&borrador);
    pagina(pintor);
}

// An error while the job is open (only resources can fail by then): the file
// of a job printed to a file is removed rather than left unfinished.
void AbandonaTrabajo(QPrinter& impresora, QPainter& pintor)
{
    pintor.end();
    if (impresora.outputFormat() == QPrinter::PdfFormat)
        QFile::remove(impresora.outputFileName());
}

} // namespace

void ImprimeTrabajo(QPrinter& impresora, int puntosPorPulgada, const std::function<void(QPainter&)>& pagina)
{
    EnsayaPagina(pagina);
    impresora.setResolution(puntosPorPulgada);
    impresora.setDocName(QString());
    QPainter pintor;
    if (!pintor.begin(&impresora))
        throw ErrorAplicacion(QStringLiteral("No se pudo iniciar la impresión"));
    try {
        pagina(pintor);
    } catch (...) {
        AbandonaTrabajo(impresora, pintor);
        throw;
    }
    if (!pintor.end())
        throw ErrorAplicacion(QStringLiteral("No se pudo terminar la impresión"));
}
