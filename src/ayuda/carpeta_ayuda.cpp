#include "carpeta_ayuda.h"

#include "catalogo_ayuda.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

QString EligeCarpetaAyuda(const QString& carpetaPrograma, const QString& carpetaCompilada)
{
    const QString instalada = QDir::cleanPath(QDir(carpetaPrograma).filePath(QStringLiteral(AYUDA_DESDE_PROGRAMA)));
    return QFile::exists(QDir(instalada).filePath(CatalogoAyuda::paginaContenido)) ? instalada : carpetaCompilada;
}

QString CarpetaAyuda()
{
    return EligeCarpetaAyuda(QCoreApplication::applicationDirPath(), QString::fromUtf8(CARPETA_AYUDA));
}
