#include "logotipo.h"

#include <QImageReader>

QPixmap Logotipo(const QSize& tamano)
{
    QImageReader lector(QStringLiteral(":/logo.svg"));
    lector.setScaledSize(tamano);
    return QPixmap::fromImage(lector.read());
}

QFont FuenteCaligrafica(int pixeles)
{
    // Families are tried in order when the text is first drawn; asking the
    // font database here would read every installed font at start-up.
    QFont fuente;
    fuente.setFamilies({QStringLiteral("Matura MT Script Capitals"), QStringLiteral("Z003"),
                        QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman")});
    fuente.setStyleHint(QFont::Serif);
    fuente.setItalic(true);
    fuente.setPixelSize(pixeles);
    return fuente;
}
