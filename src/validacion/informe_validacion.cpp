#include "informe_validacion.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTimeZone>

QDateTime MomentoEmision()
{
    bool numero = false;
    const qint64 segundos = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&numero);
    return numero ? QDateTime::fromSecsSinceEpoch(segundos, QTimeZone::utc()) : QDateTime::currentDateTime();
}

ResultadoValidacion EscribeInformeValidacion(const Estudio& estudio, const OrigenEstudio&, const QString& salida,
                                             const QDateTime&)
{
    ResultadoValidacion resultado;
    QSaveFile archivo(salida);
    if (!archivo.open(QIODevice::WriteOnly)) {
        resultado.error = archivo.errorString();
        return resultado;
    }
    {
        QPdfWriter escritor(&archivo);
        escritor.setPdfVersion(QPdfWriter::PdfVersion_A1b);
        QPainter pintor(&escritor);
        pintor.drawText(QPointF(100, 100), estudio.metodo);
    }
    resultado.escrito = archivo.commit();
    if (!resultado.escrito)
        resultado.error = archivo.errorString();
    return resultado;
}
