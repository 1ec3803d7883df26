#include "escritor_w9b.h"

#include "calculo/error_aplicacion.h"
#include "calculo/numeros.h"
#include "cuentas_w9b.h"
#include "texto_w9b.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStringEncoder>
#include <cerrno>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

// The file's text, line by line, each line checked before it is taken.
class Composicion {
public:
    void Escribe(const QString& texto, const QString& campo)
    {
        if (!RepresentableEnArchivo(texto))
            throw ErrorAplicacion(
                QStringLiteral("El campo «%1» contiene caracteres que no se pueden guardar en el archivo")
                    .arg(campo));
        texto_ += texto;
        texto_ += QStringLiteral("\r\n");
    }

    QByteArray Bytes() const
    {
        QStringEncoder codificador(CodificacionW9b);
        return codificador.encode(texto_);
    }

private:
    QString texto_;
};

QString Campo(const char* nombre, int i)
{
    return QString::fromUtf8(nombre).arg(i);
}

void EscribeGenerales(Composicion& c, const Estudio& e)
{
    c.Escribe(e.metodo, QStringLiteral("Nombre del método"));
    c.Escribe(e.analista, QStringLiteral("Nombre del analista"));
    c.Escribe(e.fecha, QStringLiteral("Fecha"));
    c.Escribe(e.canad, QStringLiteral("Unidades de la cantidad adicionada"));
    c.Escribe(e.recupera, QStringLiteral("Unidades de la cantidad recuperada"));
}

void EscribeBlancos(Composicion& c, const Estudio& e)
{
    c.Escribe(e.blanco, QStringLiteral("Número de determinaciones del blanco"));
    const int blancos = CuentaDeTexto(e.blanco, CuentaW9b::Blancos);
    for (int i = 1; i <= blancos; ++i)
        c.Escribe(e.Blanco(i), Campo("Blanco %1", i));
}

int EscribeNiveles(Composicion& c, const Estudio& e)
{
    c.Escribe(e.nivel, QStringLiteral("Número de niveles de cantidad adicionada"));
    const int niveles = CuentaDeTexto(e.nivel, CuentaW9b::Niveles);
    for (int j = 1; j <= niveles; ++j) {
        c.Escribe(e.ValorNivel(j), Campo("Valor del nivel %1", j));
        c.Escribe(e.ReplicasNivel(j), Campo("Replicación del nivel %1", j));
    }
    return niveles;
}

void EscribeDatos(Composicion& c, const Estudio& e, int niveles)
{
    const int filas = CuentaAdmitida(e.SumaReplicas(niveles), CuentaW9b::FilasDatos);
    c.Escribe(QString::number(filas), QStringLiteral("Número de renglones de datos"));
    for (int i = 1; i <= filas; ++i)
        c.Escribe(e.Dato(i), Campo("Cantidad recuperada del renglón %1", i));
    for (int i = 1; i <= filas; ++i)
        c.Escribe(e.DatoOculto(i), Campo("Columna oculta del renglón %1", i));
}

[[noreturn]] void ErrorGuardar(const QSaveFile& archivo, const QString& motivo)
{
    throw ErrorAplicacion(
        QStringLiteral("No se puede guardar el archivo «%1»: %2").arg(archivo.fileName(), motivo));
}

[[noreturn]] void ErrorEscritura(const QSaveFile& archivo) { ErrorGuardar(archivo, archivo.errorString()); }

[[noreturn]] void ErrorSistema(const QSaveFile& archivo)
{
    ErrorGuardar(archivo, QString::fromLocal8Bit(std::generic_category().message(errno)));
}

const QString TamanoDistinto = QStringLiteral("el sistema de archivos no conservó todos los datos");

// A short write is followed by another, so that the one that cannot go on
// reports why.
void EscribeTodo(QSaveFile& archivo, const QByteArray& bytes)
{
    for (qint64 escritos = 0; escritos < bytes.size();) {
        const qint64 n = archivo.write(bytes.constData() + escritos, bytes.size() - escritos);
        if (n <= 0)
            ErrorEscritura(archivo);
        escritos += n;
    }
}

// The data reach the disk, and the disk counts all of them, before the file
// takes the target's name: some file systems only find there is no room when
// the data are flushed.
void AseguraEnDisco(const QSaveFile& archivo, qint64 tamano)
{
    struct stat estado {};
    if (::fsync(archivo.handle()) != 0 || ::fstat(archivo.handle(), &estado) != 0)
        ErrorSistema(archivo);
    if (estado.st_size != tamano)
        ErrorGuardar(archivo, TamanoDistinto);
}

} // namespace

QByteArray ComponeEstudio(const Estudio& estudio)
{
    Composicion c;
    EscribeGenerales(c, estudio);
    EscribeBlancos(c, estudio);
    EscribeDatos(c, estudio, EscribeNiveles(c, estudio));
    return c.Bytes();
}

void GuardaEstudio(QSaveFile& archivo, const Estudio& estudio) { GuardaBytes(archivo, ComponeEstudio(estudio)); }

// No single step is trusted to report the failure of a later one: a buffered
// write accepts every byte, and a commit can rename a file whose last flush
// failed. So the device is unbuffered and each step is checked on its own.
void GuardaBytes(QSaveFile& archivo, const QByteArray& bytes)
{
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        ErrorEscritura(archivo);
    EscribeTodo(archivo, bytes);
    AseguraEnDisco(archivo, bytes.size());
    if (!archivo.commit())
        ErrorEscritura(archivo);
    if (QFileInfo(archivo.fileName()).size() != bytes.size())
        ErrorGuardar(archivo, TamanoDistinto);
}

void GuardaEstudio(const QString& ruta, const Estudio& estudio)
{
    QSaveFile archivo(ruta);
    GuardaEstudio(archivo, estudio);
}
