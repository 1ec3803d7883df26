#include "dialogos.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <utility>
#include <QPrintDialog>
#include <QPrinter>

namespace Dialogos {

namespace {

Respuesta& RespuestaDePrueba()
{
    static Respuesta respuesta;
    return respuesta;
}

QWidget* Padre() { return QApplication::activeWindow(); }

// The default extension is added to a name chosen without one.
QString ConSufijo(const QString& nombre, const QString& sufijo)
{
    return nombre.isEmpty() || !QFileInfo(nombre).suffix().isEmpty() ? nombre : nombre + '.' + sufijo;
}

QString EligeArchivo(QWidget* padre, Tipo tipo, const QString& titulo, const QString& filtro,
                     const QString& sufijo, const QString& inicial)
{
    if (RespuestaDePrueba())
        return RespuestaDePrueba()({tipo, titulo, inicial, filtro, sufijo});
    QFileDialog dialogo(padre, titulo, QString(), filtro);
    dialogo.setDefaultSuffix(sufijo);
    dialogo.selectFile(inicial);
    if (tipo == Tipo::Abrir) {
        dialogo.setAcceptMode(QFileDialog::AcceptOpen);
        dialogo.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setFileMode(QFileDialog::AnyFile);
    }
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return QString();
    return dialogo.selectedFiles().constFirst();
}

QString Archivo(QWidget* padre, Tipo tipo, const QString& titulo, const QString& filtro,
                const QString& sufijo, const QString& inicial)
{
    return ConSufijo(EligeArchivo(padre, tipo, titulo, filtro, sufijo, inicial), sufijo);
}

} // namespace

Respuesta FijaRespuestaDePrueba(Respuesta respuesta)
{
    return std::exchange(RespuestaDePrueba(), std::move(respuesta));
}

QString TituloAplicacion() { return QStringLiteral("Límite de Detección y Cuantificación del Método"); }

void Mensaje(const QString& texto)
{
    if (RespuestaDePrueba()) {
        RespuestaDePrueba()({Tipo::Mensaje, TituloAplicacion(), texto, {}, {}});
        return;
    }
    QMessageBox caja(QMessageBox::NoIcon, TituloAplicacion(), texto, QMessageBox::Ok, Padre());
    caja.exec();
}

bool PreguntaSiNo(const QString& titulo, const QString& texto)
{
    if (RespuestaDePrueba())
        return RespuestaDePrueba()({Tipo::Pregunta, titulo, texto, {}, {}}) == QLatin1String("si");
    QMessageBox caja(QMessageBox::Question, titulo, texto, QMessageBox::Yes | QMessageBox::No, Padre());
    caja.setDefaultButton(QMessageBox::Yes);
    return caja.exec() == QMessageBox::Yes;
}

void Error(const QString& texto)
{
    const QString conPunto = texto.endsWith(QChar('.')) ? texto : texto + QChar('.');
    if (RespuestaDePrueba()) {
        RespuestaDePrueba()({Tipo::Error, TituloAplicacion(), conPunto, {}, {}});
        return;
    }
    QMessageBox caja(QMessageBox::Critical, TituloAplicacion(), conPunto, QMessageBox::Ok, Padre());
    caja.exec();
}

QString ArchivoAbrir(QWidget* padre, const QString& titulo, const QString& filtro,
                     const QString& sufijo, const QString& inicial)
{
    return Archivo(padre, Tipo::Abrir, titulo, filtro, sufijo, inicial);
}

QString ArchivoGuardar(QWidget* padre, const QString& titulo, const QString& filtro,
                       const QString& sufijo, const QString& inicial)
{
    return Archivo(padre, Tipo::Guardar, titulo, filtro, sufijo, inicial);
}

bool Imprimir(QWidget* padre, QPrinter& impresora)
{
    if (!RespuestaDePrueba()) {
        QPrintDialog dialogo(&impresora, padre);
        return dialogo.exec() == QDialog::Accepted;
    }
    const QString respuesta = RespuestaDePrueba()({Tipo::Imprimir, TituloAplicacion(), impresora.printerName(), {}, {}});
    if (respuesta.isEmpty())
        return false;
    if (QFileInfo(respuesta).isAbsolute()) {
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(respuesta);
    } else {
        impresora.setOutputFormat(QPrinter::NativeFormat);
        impresora.setPrinterName(respuesta);
    }
    return true;
}

} // namespace Dialogos
