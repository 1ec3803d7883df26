#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The document's metadata, the same in its Info dictionary and in its XMP
// packet, as PDF/A asks.
struct MetadatosPdf {
    QString titulo;
    QString autor;
    QString asunto;
    QString creador;
    QString productor;
    QDateTime creacion;
};

// The XMP packet to hand the PDF writer, which otherwise writes one of its own
// with only the title and the creator, and the time of writing.
QByteArray XmpDocumento(const MetadatosPdf& m);

// The PDF the writer gave, its Info dictionary replaced by one with every
// entry of `m` (the writer's holds only the title, the creator and the time of
// writing), with the PDF/A level readers look for there, and its file identifier derived from its content, so that the same
// document always has the same bytes. The cross-reference table follows the
// moved objects. Raises ErrorAplicacion on a PDF not laid out as the writer
// lays them out.
QByteArray CompletaMetadatos(const QByteArray& pdf, const MetadatosPdf& m);
