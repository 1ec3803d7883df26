#include "exporta_grafica.h"

#include "calculo/error_aplicacion.h"
#include "dibujo_calibracion.h"

#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

// PNG: drawn on an image of the export size.
bool EscribePng(const GraficaCalibracion& datos, QSaveFile& destino)
{
    QImage imagen(TamanoExportacion, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    {
        QPainter pintor(&imagen);
        DibujaGraficaCalibracion(pintor, QRectF(QPointF(0, 0), TamanoExportacion), datos);
    }
    return imagen.save(&destino, "PNG");
}

bool EscribeSvg(const GraficaCalibracion& datos, QSaveFile& destino)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&destino);
    svg.setSize(TamanoExportacion);
    svg.setViewBox(QRect(QPoint(0, 0), TamanoExportacion));
    svg.setTitle(datos.tituloY);
    QPainter pintor;
    if (!pintor.begin(&svg))
        return false;
    DibujaGraficaCalibracion(pintor, QRectF(QPointF(0, 0), TamanoExportacion), datos);
    return pintor.end();
}

// PDF: one landscape A4 page, the plot filling its printable area.
bool EscribePdf(const GraficaCalibracion& datos, QSaveFile& destino)
{
    QPdfWriter pdf(&destino);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setResolution(300);
    pdf.setTitle(datos.tituloY);
    QPainter pintor;
    if (!pintor.begin(&pdf))
        return false;
    DibujaGraficaCalibracion(pintor, pdf.pageLayout().paintRectPixels(pdf.resolution()).toRectF(), datos);
    return pintor.end();
}

} // namespace

QString FiltroExportacion()
{
    return QStringLiteral("Imagen PNG (*.png);;Dibujo SVG (*.svg);;Documento PDF (*.pdf)");
}

void ExportaGrafica(const GraficaCalibracion& datos, const QString& archivo)
{
    const QString sufijo = QFileInfo(archivo).suffix().toLower();
    using Escritor = bool (*)(const GraficaCalibracion&, QSaveFile&);
    Escritor escritor = nullptr;
    if (sufijo == QLatin1String("png"))
        escritor = EscribePng;
    else if (sufijo == QLatin1String("svg"))
        escritor = EscribeSvg;
    else if (sufijo == QLatin1String("pdf"))
        escritor = EscribePdf;
    else
        throw ErrorAplicacion(QStringLiteral("La gráfica se exporta solo como PNG, SVG o PDF: '%1' no tiene "
                                             "ninguna de esas extensiones")
                                  .arg(QFileInfo(archivo).fileName()));
    // Written beside the target and put in its place only when complete, so
    // that a failed export never spoils a file that was already there.
    QSaveFile destino(archivo);
    if (!destino.open(QIODevice::WriteOnly) || !escritor(datos, destino) || !destino.commit())
        throw ErrorAplicacion(QStringLiteral("No se pudo escribir '%1': %2").arg(archivo, destino.errorString()));
}
