#include "lector_w9b.h"

#include "calculo/error_aplicacion.h"
#include "cuentas_w9b.h"
#include "lineas_w9b.h"

#include <QFile>
#include <QFileInfo>

namespace {

[[noreturn]] void ErrorLectura(const QFile& archivo)
{
    throw ErrorAplicacion(QStringLiteral("No se puede leer el archivo «%1»: %2")
                              .arg(archivo.fileName(), archivo.errorString()));
}

} // namespace

EstudioLeido LeeEstudio(const QByteArray& bytes)
{
    LectorLineas lineas(bytes);
    EstudioLeido leido;
    Estudio& e = leido.estudio;
    e.metodo = lineas.Siguiente();
    e.analista = lineas.Siguiente();
    e.fecha = lineas.Siguiente();
    e.canad = lineas.Siguiente();
    e.recupera = lineas.Siguiente();
    e.blanco = lineas.Siguiente();
    e.blancos = lineas.Siguientes(CuentaDeTexto(e.blanco, CuentaW9b::Blancos));
    e.nivel = lineas.Siguiente();
    const int niveles = CuentaDeTexto(e.nivel, CuentaW9b::Niveles);
    for (int j = 0; j < niveles; ++j) {
        e.valoresNivel.append(lineas.Siguiente());
        e.replicasNivel.append(lineas.Siguiente());
    }
    leido.filasDatos = CuentaDeTexto(lineas.Siguiente(), CuentaW9b::FilasDatos);
    e.datos = lineas.Siguientes(leido.filasDatos);
    e.datosOcultos = lineas.Siguientes(leido.filasDatos);
    return leido;
}

EstudioLeido AbreEstudio(const QString& ruta)
{
    // A folder, a device or a pipe is refused before opening: a pipe would
    // block the open and a device may never end.
    const QFileInfo info(ruta);
    if (info.exists() && !info.isFile())
        throw ErrorAplicacion(QStringLiteral("No se puede leer «%1»: no es un archivo").arg(ruta));
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        ErrorLectura(archivo);
    const QByteArray bytes = archivo.readAll();
    if (archivo.error() != QFileDevice::NoError)
        ErrorLectura(archivo);
    return LeeEstudio(bytes);
}
