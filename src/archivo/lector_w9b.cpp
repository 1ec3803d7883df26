#include "lector_w9b.h"

#include "calculo/error_aplicacion.h"
#include "calculo/numeros.h"
#include "cuentas_w9b.h"
#include "lineas_w9b.h"

#include <QFile>
#include <QFileInfo>

namespace {

int LeeCuenta(LectorLineas& lineas, CuentaW9b cuenta, QString* texto = nullptr)
{
    const QString linea = lineas.Siguiente();
    if (texto)
        *texto = linea;
    return CuentaAdmitida(ConvierteEntero(linea), cuenta);
}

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
    e.blancos = lineas.Siguientes(LeeCuenta(lineas, CuentaW9b::Blancos, &e.blanco));
    const int niveles = LeeCuenta(lineas, CuentaW9b::Niveles, &e.nivel);
    for (int j = 0; j < niveles; ++j) {
        e.valoresNivel.append(lineas.Siguiente());
        e.replicasNivel.append(lineas.Siguiente());
    }
    leido.filasDatos = LeeCuenta(lineas, CuentaW9b::FilasDatos);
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
