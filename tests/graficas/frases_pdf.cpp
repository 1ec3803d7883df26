#include "frases_pdf.h"

#include "texto_pdf.h"

QStringList FrasesDelPdf(const QString& archivo)
{
    QStringList paginas;
    for (const QList<Palabra>& pagina : LeePdf(archivo)) {
        QStringList palabras;
        for (const Palabra& palabra : pagina)
            palabras << palabra.texto;
        paginas << palabras.join(QChar(' '));
    }
    return paginas;
}
