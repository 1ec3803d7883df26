#include "logotipo.h"

#include <QFontDatabase>
#include <QImageReader>

QPixmap Logotipo(const QSize& tamano)
{
    QImageReader lector(QStringLiteral(":/logo.svg"));
    lector.setScaledSize(tamano);
    return QPixmap::fromImage(lector.read());
}

QFont FuenteCaligrafica(int pixeles)
{
    QFont fuente;
    if (QFontDatabase::hasFamily(QStringLiteral("Matura MT Script Capitals"))) {
        fuente.setFamily(QStringLiteral("Matura MT Script Capitals"));
    } else if (QFontDatabase::hasFamily(QStringLiteral("Z003"))) {
        fuente.setFamily(QStringLiteral("Z003"));
    } else {
        fuente.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman")});
        fuente.setStyleHint(QFont::Serif);
        fuente.setItalic(true);
    }
    fuente.setPixelSize(pixeles);
    return fuente;
}
