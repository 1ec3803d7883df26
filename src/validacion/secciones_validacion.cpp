#include "secciones_validacion.h"

#include "bloques.h"
#include "conclusion_validacion.h"

#include "calculo/formato.h"
#include "calculo/numeros.h"
#include "diagnostico/texto_diagnostico.h"
#include "informe/texto_resultados.h"

namespace {

// A heading stays with at least this many lines of what follows it.
constexpr int LineasTrasEncabezado = 4;

void Seccion(Maqueta& m, const char* titulo, qsizetype siguientes = LineasTrasEncabezado)
{
    m.Espacia(m.AltoLinea(Fuente::Texto));
    Encabezado(m, QString::fromUtf8(titulo), Fuente::Seccion, double(siguientes) * m.AltoLinea(Fuente::Texto));
    m.Espacia(0.3 * m.AltoLinea(Fuente::Texto));
}

void Subseccion(Maqueta& m, const char* titulo)
{
    m.Espacia(0.5 * m.AltoLinea(Fuente::Texto));
    Encabezado(m, QString::fromUtf8(titulo), Fuente::Negrita, LineasTrasEncabezado * m.AltoLinea(Fuente::Texto));
    m.Espacia(0.2 * m.AltoLinea(Fuente::Texto));
}

// "Magnitud (units)", or the magnitude alone for units left blank.
QString ConUnidades(const char* magnitud, const QString& unidades)
{
    const QString texto = QString::fromUtf8(magnitud);
    return unidades.trimmed().isEmpty() ? texto : texto + QStringLiteral(" (") + unidades + QLatin1Char(')');
}

void InformacionGeneral(Maqueta& m, const Estudio& e)
{
    Seccion(m, "1. Información general");
    const QList<QStringList> campos{
        {QStringLiteral("Nombre del método"), e.metodo},
        {QStringLiteral("Nombre del analista"), e.analista},
        {QStringLiteral("Fecha"), e.fecha},
        {QStringLiteral("Unidades de la cantidad adicionada"), e.canad},
        {QStringLiteral("Unidades de la cantidad recuperada"), e.recupera},
        {QStringLiteral("Número de determinaciones del blanco"), e.blanco},
        {QStringLiteral("Número de niveles de cantidad adicionada"), e.nivel},
    };
    Tabla(m, {{QStringLiteral("Dato"), 0.45}, {QStringLiteral("Valor"), 0.55}}, campos.size(),
          [&](qsizetype i) { return campos[i]; });
}

void Datos(Maqueta& m, const Estudio& e, const CalculoValidacion& c)
{
    Seccion(m, "2. Datos");
    Subseccion(m, "Blancos");
    Tabla(m, {{QStringLiteral("Blanco"), 0.15, Qt::AlignRight}, {ConUnidades("Valor", e.recupera), 0.3, Qt::AlignRight}},
          LeeEntero(e.blanco).value_or(0),
          [&](qsizetype i) { return QStringList{QString::number(i + 1), e.Blanco(int(i) + 1)}; });
    Subseccion(m, "Niveles");
    Tabla(m,
          {{QStringLiteral("Nivel"), 0.15, Qt::AlignRight},
           {ConUnidades("Adicionada", e.canad), 0.3, Qt::AlignRight},
           {QStringLiteral("Número de réplicas"), 0.2, Qt::AlignRight}},
          LeeEntero(e.nivel).value_or(0), [&](qsizetype i) {
              const int nivel = int(i) + 1;
              return QStringList{QString::number(nivel), e.ValorNivel(nivel), e.ReplicasNivel(nivel)};
          });
    Subseccion(m, "Réplicas");
    const QChar separador = SeparadorDecimal();
    Tabla(m,
          {{QStringLiteral("Nivel"), 0.12, Qt::AlignRight},
           {ConUnidades("Adicionada", e.canad), 0.22, Qt::AlignRight},
           {ConUnidades("Recuperada", e.recupera), 0.22, Qt::AlignRight},
           {QStringLiteral("Recuperación (%)"), 0.22, Qt::AlignRight},
           {ConUnidades("Residuo", e.recupera), 0.22, Qt::AlignRight}},
          e.datos.size(), [&](qsizetype i) { return FilaReplica(e, c, i, separador); });
}

// The lines of a core text, empty lines as a little space, a line too long
// for the page continued further in. With `cabezas`, a line that follows an
// empty one heads its block, in bold, and keeps its block on one page when
// the block fits on one.
void Lineas(Maqueta& m, const QStringList& lineas, bool cabezas)
{
    const double alto = m.AltoLinea(Fuente::Texto);
    const double colgante = 1.5 * alto;
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        if (lineas[i].isEmpty()) {
            m.Espacia(0.5 * alto);
            continue;
        }
        const bool cabeza = cabezas && i > 0 && lineas[i - 1].isEmpty();
        if (cabeza) {
            qsizetype renglones = 0;
            for (qsizetype k = i; k < lineas.size() && !lineas[k].isEmpty(); ++k)
                renglones += LineasParrafo(m, lineas[k], k == i ? Fuente::Negrita : Fuente::Texto, 0, colgante).size();
            m.Asegura(std::min(double(renglones) * alto, m.Cuerpo().height()));
        }
        Parrafo(m, lineas[i], cabeza ? Fuente::Negrita : Fuente::Texto, 0, colgante);
    }
}

void Falla(Maqueta& m, const CalculoValidacion& c) { Parrafo(m, c.falla + QLatin1Char('.'), Fuente::Negrita); }

// The results as the core writes them, "LABEL = value" split into a table's
// two columns so that each value stands apart; a line without a value, the
// text's own heading, goes above the table.
void Resultados(Maqueta& m, const Estudio& e, const CalculoValidacion& c)
{
    if (!c.falla.isEmpty()) {
        Seccion(m, "3. Resultados");
        return Falla(m, c);
    }
    const TResultados& r = c.resultados;
    const QStringList lineas = TextoResultados(r, e.canad)
                               << QStringLiteral("N = %1").arg(c.replicas)
                               << QStringLiteral("Grados de libertad = %1").arg(c.replicas - 2)
                               << QStringLiteral("t de Student = ") + FormatoResultado(c.t)
                               << QStringLiteral("Desviación estándar de la ordenada = ")
                                      + FormatoResultado(r.desvOrdenada);
    QStringList encima;
    QList<QStringList> filas;
    for (const QString& linea : lineas) {
        const qsizetype igual = linea.indexOf(QStringLiteral(" = "));
        if (igual >= 0)
            filas << QStringList{linea.left(igual), linea.mid(igual + 3)};
        else if (!linea.isEmpty())
            encima << linea;
    }
    // The results are read together: one page holds them all, with their heading.
    Seccion(m, "3. Resultados", encima.size() + 2 * (filas.size() + 1));
    for (const QString& linea : encima)
        Parrafo(m, linea, Fuente::Negrita);
    m.Espacia(0.3 * m.AltoLinea(Fuente::Texto));
    Tabla(m, {{QStringLiteral("Resultado"), 0.76}, {QStringLiteral("Valor"), 0.24}}, filas.size(),
          [&](qsizetype i) { return filas[i]; });
}

void Graficas(Maqueta& m, const CalculoValidacion& c)
{
    m.Espacia(m.AltoLinea(Fuente::Texto));
    const double espacio = 0.5 * m.AltoLinea(Fuente::Seccion);
    const double titulo = m.AltoLinea(Fuente::Seccion) + espacio;
    // The plot window's proportions at the page's width, or a little flatter
    // to finish a page already begun; never more than a page.
    const double ancho = m.Cuerpo().width();
    const double entero = std::min(0.875 * ancho, m.Cuerpo().height() - titulo);
    const double cabe = std::min(entero, m.Quedan() - titulo);
    const double alto = cabe >= 0.6 * ancho ? cabe : entero;
    Encabezado(m, QStringLiteral("4. Gráficas"), Fuente::Seccion,
               c.falla.isEmpty() ? espacio + alto : m.AltoLinea(Fuente::Texto));
    if (!c.falla.isEmpty())
        return Falla(m, c);
    m.Espacia(espacio);
    Elemento grafica;
    grafica.tipo = Elemento::Tipo::Grafica;
    grafica.caja = QRectF(m.Cuerpo().left(), m.Reserva(alto), ancho, alto);
    grafica.grafica = c.grafica;
    m.Agrega(grafica);
}

void DiagnosticoRegresion(Maqueta& m, const CalculoValidacion& c)
{
    Seccion(m, "5. Diagnóstico de la regresión");
    if (!c.falla.isEmpty())
        return Falla(m, c);
    // The section's heading already says what the text's own title does.
    QStringList lineas = c.diagnostico;
    lineas.removeOne(QString::fromUtf8(TituloDiagnostico).toUpper());
    Lineas(m, lineas, true);
}

// Three blocks side by side, each a name, a signature and a date to write by hand.
void Firmas(Maqueta& m)
{
    const double linea = m.AltoLinea(Fuente::Texto);
    const char* quien[] = {"Realizó", "Revisó", "Aprobó"};
    const char* campos[] = {"Nombre:", "Firma:", "Fecha:"};
    const double paso = 3 * linea;
    m.Espacia(linea);
    Encabezado(m, QStringLiteral("7. Firmas"), Fuente::Seccion, 2 * linea + 3 * paso);
    const double arriba = m.Reserva(2 * linea + 3 * paso);
    const double ancho = m.Cuerpo().width() / 3;
    const double hueco = linea;
    for (int k = 0; k < 3; ++k) {
        const double x = m.Cuerpo().left() + k * ancho;
        m.Texto(QRectF(x, arriba + linea, ancho - hueco, linea), QString::fromUtf8(quien[k]), Fuente::Negrita);
        for (int j = 0; j < 3; ++j) {
            const double y = arriba + 2 * linea + (j + 1) * paso - linea;
            const QString campo = QString::fromUtf8(campos[j]);
            const double etiqueta = m.Medidas(Fuente::Texto).horizontalAdvance(campo) + 0.3 * linea;
            m.Texto(QRectF(x, y - linea, etiqueta, linea), campo, Fuente::Texto);
            m.Linea(x + etiqueta, x + ancho - hueco, y);
        }
    }
}

} // namespace

void ComponeSecciones(Maqueta& maqueta, const Estudio& estudio, const CalculoValidacion& calculo)
{
    InformacionGeneral(maqueta, estudio);
    Datos(maqueta, estudio, calculo);
    Resultados(maqueta, estudio, calculo);
    Graficas(maqueta, calculo);
    DiagnosticoRegresion(maqueta, calculo);
    Seccion(maqueta, "6. Conclusión");
    Lineas(maqueta, Conclusion(estudio, calculo), false);
    Firmas(maqueta);
}
