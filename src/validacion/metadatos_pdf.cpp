#include "metadatos_pdf.h"

#include "calculo/error_aplicacion.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <cctype>

namespace {

constexpr int LargoEntradaXref = 20; // "oooooooooo ggggg n \n"

[[noreturn]] void Inesperado()
{
    throw ErrorAplicacion(QStringLiteral("El documento PDF no tiene la forma esperada"));
}

QByteArray Escapa(const QString& texto) { return texto.toHtmlEscaped().toUtf8(); }

// A PDF text string in UTF-16BE with its byte-order mark, written in hex so
// that no character needs escaping.
QByteArray TextoPdf(const QString& texto)
{
    QByteArray bytes("\xFE\xFF", 2);
    for (QChar c : texto)
        bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    return '<' + bytes.toHex() + '>';
}

QByteArray FechaPdf(const QDateTime& t) { return "(D:" + t.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z)"; }

QByteArray FechaXmp(const QDateTime& t) { return t.toUTC().toString(Qt::ISODate).toLatin1(); }

QByteArray Info(int numero, const MetadatosPdf& m)
{
    return QByteArray::number(numero) + " 0 obj\n<<\n/Title " + TextoPdf(m.titulo) + "\n/Author " + TextoPdf(m.autor)
           + "\n/Subject " + TextoPdf(m.asunto) + "\n/Creator " + TextoPdf(m.creador) + "\n/Producer "
           + TextoPdf(m.productor) + "\n/CreationDate " + FechaPdf(m.creacion) + "\n/ModDate " + FechaPdf(m.creacion)
           + "\n/GTS_PDFA1Version (PDF/A-1b)\n>>\nendobj\n";
}

// The number after `clave` in `pdf`, searching from `desde`.
qint64 NumeroTras(const QByteArray& pdf, const QByteArray& clave, qsizetype desde)
{
    const qsizetype i = pdf.indexOf(clave, desde);
    if (i < 0)
        Inesperado();
    qsizetype j = i + clave.size();
    while (j < pdf.size() && (pdf[j] == ' ' || pdf[j] == '\n' || pdf[j] == '\r'))
        ++j;
    qsizetype k = j;
    while (k < pdf.size() && std::isdigit(static_cast<unsigned char>(pdf[k])))
        ++k;
    bool bien = false;
    const qint64 n = pdf.mid(j, k - j).toLongLong(&bien);
    if (!bien)
        Inesperado();
    return n;
}

struct Xref {
    qsizetype inicio;   // of the "xref" keyword
    qsizetype entradas; // of its first entry
    int cuenta;
};

Xref LeeXref(const QByteArray& pdf)
{
    Xref x;
    x.inicio = qsizetype(NumeroTras(pdf, "startxref", pdf.lastIndexOf("startxref")));
    if (!pdf.mid(x.inicio).startsWith("xref\n0 "))
        Inesperado();
    x.cuenta = int(NumeroTras(pdf, "xref\n0", x.inicio));
    x.entradas = pdf.indexOf('\n', x.inicio + 7) + 1;
    if (x.entradas <= 0 || x.entradas + qsizetype(x.cuenta) * LargoEntradaXref > pdf.size())
        Inesperado();
    return x;
}

qint64 Desplazamiento(const QByteArray& pdf, const Xref& x, int objeto)
{
    if (objeto <= 0 || objeto >= x.cuenta)
        Inesperado();
    return pdf.mid(x.entradas + qsizetype(objeto) * LargoEntradaXref, 10).toLongLong();
}

// The Info object in place of the writer's, every later offset moved by the
// difference in length.
QByteArray ReemplazaInfo(const QByteArray& pdf, const MetadatosPdf& m)
{
    const Xref x = LeeXref(pdf);
    const int objeto = int(NumeroTras(pdf, "/Info", x.inicio));
    const qint64 inicio = Desplazamiento(pdf, x, objeto);
    const qsizetype fin = pdf.indexOf("endobj\n", inicio);
    if (fin < 0 || fin > x.inicio || !pdf.mid(inicio).startsWith(QByteArray::number(objeto) + " 0 obj"))
        Inesperado();
    const QByteArray info = Info(objeto, m);
    const qint64 diferencia = info.size() - (fin + 7 - inicio);
    QByteArray xref = pdf.mid(x.inicio, x.entradas - x.inicio);
    for (int i = 0; i < x.cuenta; ++i) {
        QByteArray entrada = pdf.mid(x.entradas + qsizetype(i) * LargoEntradaXref, LargoEntradaXref);
        const qint64 d = entrada.left(10).toLongLong();
        if (i > 0 && d > inicio)
            entrada.replace(0, 10, QByteArray::number(d + diferencia).rightJustified(10, '0'));
        xref += entrada;
    }
    QByteArray cola = pdf.mid(x.entradas + qsizetype(x.cuenta) * LargoEntradaXref);
    const qsizetype marca = cola.lastIndexOf("startxref");
    cola = cola.left(marca) + "startxref\n" + QByteArray::number(x.inicio + diferencia) + "\n%%EOF\n";
    return pdf.left(inicio) + info + pdf.mid(fin + 7, x.inicio - (fin + 7)) + xref + cola;
}

// The file identifier, both halves, from a digest of the file with it blank:
// the same length as the writer's, so nothing moves.
QByteArray IdentificaPorContenido(QByteArray pdf)
{
    static const QRegularExpression id(QStringLiteral("/ID \\[ <([0-9a-f]{32})> <([0-9a-f]{32})> \\]"));
    const qsizetype base = pdf.lastIndexOf("trailer");
    const QRegularExpressionMatch encontrado = id.match(QString::fromLatin1(pdf.mid(base)));
    if (!encontrado.hasMatch())
        Inesperado();
    const QByteArray vacio(32, '0');
    pdf.replace(base + encontrado.capturedStart(1), 32, vacio);
    pdf.replace(base + encontrado.capturedStart(2), 32, vacio);
    const QByteArray huella = QCryptographicHash::hash(pdf, QCryptographicHash::Sha256).left(16).toHex();
    pdf.replace(base + encontrado.capturedStart(1), 32, huella);
    pdf.replace(base + encontrado.capturedStart(2), 32, huella);
    return pdf;
}

} // namespace

QByteArray XmpDocumento(const MetadatosPdf& m)
{
    const QByteArray fecha = FechaXmp(m.creacion);
    return "<?xpacket begin='\xEF\xBB\xBF' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
           "  <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
           "    <rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
           "      <dc:format>application/pdf</dc:format>\n"
           "      <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">"
           + Escapa(m.titulo)
           + "</rdf:li></rdf:Alt></dc:title>\n"
             "      <dc:creator><rdf:Seq><rdf:li>"
           + Escapa(m.autor)
           + "</rdf:li></rdf:Seq></dc:creator>\n"
             "      <dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">"
           + Escapa(m.asunto)
           + "</rdf:li></rdf:Alt></dc:description>\n"
             "    </rdf:Description>\n"
             "    <rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n"
             "      <xmp:CreatorTool>"
           + Escapa(m.creador) + "</xmp:CreatorTool>\n      <xmp:CreateDate>" + fecha
           + "</xmp:CreateDate>\n      <xmp:ModifyDate>" + fecha
           + "</xmp:ModifyDate>\n"
             "    </rdf:Description>\n"
             "    <rdf:Description rdf:about=\"\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n"
             "      <pdf:Producer>"
           + Escapa(m.productor)
           + "</pdf:Producer>\n"
             "    </rdf:Description>\n"
             "    <rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\">\n"
             "      <pdfaid:part>1</pdfaid:part>\n"
             "      <pdfaid:conformance>B</pdfaid:conformance>\n"
             "    </rdf:Description>\n"
             "  </rdf:RDF>\n"
             "</x:xmpmeta>\n"
             "<?xpacket end='w'?>";
}

QByteArray CompletaMetadatos(const QByteArray& pdf, const MetadatosPdf& m)
{
    return IdentificaPorContenido(ReemplazaInfo(pdf, m));
}
