#include "cuentas_w9b.h"

#include "calculo/error_aplicacion.h"
#include "calculo/estudio.h"
#include "calculo/numeros.h"

#include <limits>

namespace {

struct LimiteCuenta {
    CuentaW9b cuenta;
    int maximo;
    const char* nombre;
};

constexpr LimiteCuenta Limites[] = {
    {CuentaW9b::Blancos, MaximoBlancos, "determinaciones del blanco"},
    {CuentaW9b::Niveles, MaximoNiveles, "niveles"},
    {CuentaW9b::FilasDatos, MaximoFilasDatos, "renglones de datos"},
};

const LimiteCuenta& Limite(CuentaW9b cuenta)
{
    for (const LimiteCuenta& limite : Limites)
        if (limite.cuenta == cuenta)
            return limite;
    Q_UNREACHABLE();
}

} // namespace

int CuentaAdmitida(qint64 valor, CuentaW9b cuenta)
{
    const LimiteCuenta& limite = Limite(cuenta);
    if (valor > limite.maximo || valor < std::numeric_limits<int>::min())
        throw ErrorAplicacion(QStringLiteral("El número de %1 (%2) está fuera de los límites del archivo (máximo %3)")
                                  .arg(QString::fromUtf8(limite.nombre))
                                  .arg(valor)
                                  .arg(limite.maximo));
    return int(valor);
}

int CuentaDeTexto(const QString& texto, CuentaW9b cuenta)
{
    return CuentaAdmitida(ConvierteEntero(texto), cuenta);
}
