#include "escritor_w9b.h"

#include "calculo/error_aplicacion.h"
#include "calculo/numeros.h"
#include "cuentas_w9b.h"
#include "texto_w9b.h"

#include <QSaveFile>
#include <QStringEncoder>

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

qint64 SumaReplicas(const Estudio& estudio, int niveles)
{
    qint64 suma = 0;
    for (int j = 1; j <= niveles; ++j)
        suma += ConvierteEntero(estudio.ReplicasNivel(j));
    return suma;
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
    const int filas = CuentaAdmitida(SumaReplicas(e, niveles), CuentaW9b::FilasDatos);
    c.Escribe(QString::number(filas), QStringLiteral("Número de renglones de datos"));
    for (int i = 1; i <= filas; ++i)
        c.Escribe(e.Dato(i), Campo("Cantidad recuperada del renglón %1", i));
    for (int i = 1; i <= filas; ++i)
        c.Escribe(e.DatoOculto(i), Campo("Columna oculta del renglón %1", i));
}

[[noreturn]] void ErrorEscritura(const QSaveFile& archivo)
{
    throw ErrorAplicacion(QStringLiteral("No se puede guardar el archivo «%1»: %2")
                              .arg(archivo.fileName(), archivo.errorString()));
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

void GuardaEstudio(QSaveFile& archivo, const Estudio& estudio)
{
    const QByteArray bytes = ComponeEstudio(estudio);
    if (!archivo.open(QIODevice::WriteOnly))
        ErrorEscritura(archivo);
    if (archivo.write(bytes) != bytes.size() || !archivo.commit())
        ErrorEscritura(archivo);
}

void GuardaEstudio(const QString& ruta, const Estudio& estudio)
{
    QSaveFile archivo(ruta);
    GuardaEstudio(archivo, estudio);
}
