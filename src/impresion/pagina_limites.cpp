#include "pagina_limites.h"

#include "lienzo.h"

#include "calculo/formato.h"

void DibujaResultados(Lienzo& lienzo, int columna, std::span<const LineaResultado> lineas,
                      const TResultados& resultados, const QString& unidades)
{
    lienzo.Centra(11, QStringLiteral("Variabilidad con respecto a \"Blancos\""));
    for (const LineaResultado& l : lineas) {
        QString texto = QString::fromUtf8(l.etiqueta) + FormatoResultado(resultados.*l.campo);
        if (l.conUnidades)
            texto += QChar(' ') + unidades;
        lienzo.Escribe(columna, l.linea, texto);
    }
}
