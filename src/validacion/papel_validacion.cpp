#include "papel_validacion.h"

#include <QLocale>

QPageLayout PapelValidacion()
{
    const bool carta = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(carta ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(20, 15, 20, 15), QPageLayout::Millimeter);
}
