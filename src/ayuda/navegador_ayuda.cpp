#include "navegador_ayuda.h"

#include "catalogo_ayuda.h"

#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

NavegadorAyuda::NavegadorAyuda(const CatalogoAyuda& catalogo, QWidget* padre)
    : QTextBrowser(padre)
    , catalogo(catalogo)
{
    setObjectName("texto");
    setOpenExternalLinks(false);
}

QVariant NavegadorAyuda::loadResource(int tipo, const QUrl& nombre)
{
    if (tipo == QTextDocument::HtmlResource && nombre.isLocalFile()) {
        const QFileInfo archivo(nombre.toLocalFile());
        if (archivo.fileName() == CatalogoAyuda::paginaIndice && archivo.dir() == QDir(catalogo.Carpeta()))
            return catalogo.HtmlIndice();
        if (!archivo.isFile()) {
            return HtmlAviso(QStringLiteral("Página no encontrada"),
                             QStringLiteral("No se encuentra la página «%1» de la ayuda.").arg(archivo.filePath()));
        }
    }
    return QTextBrowser::loadResource(tipo, nombre);
}
