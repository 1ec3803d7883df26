#include "bloques.h"

namespace {

// Space inside a table cell, around its text, as part of a line's height.
constexpr double RellenoCelda = 0.2;

struct Celdas {
    QList<QStringList> lineas; // per column
    int alto = 1;              // in lines
};

Celdas ParteCeldas(const Maqueta& m, const QList<Columna>& columnas, const QStringList& textos, Fuente fuente)
{
    const double relleno = 2 * RellenoCelda * m.AltoLinea(fuente);
    Celdas c;
    for (qsizetype i = 0; i < columnas.size(); ++i) {
        const double ancho = columnas[i].ancho * m.Cuerpo().width() - relleno;
        c.lineas << m.Parte(textos.value(i), fuente, ancho);
        c.alto = std::max(c.alto, int(c.lineas.last().size()));
    }
    return c;
}

double AltoFila(const Maqueta& m, const Celdas& c, Fuente fuente)
{
    return (c.alto + 2 * RellenoCelda) * m.AltoLinea(fuente);
}

// Places a row whose room has been checked: its cells' lines, and a rule below.
void PonFila(Maqueta& m, const QList<Columna>& columnas, const Celdas& c, Fuente fuente, bool cabecera)
{
    const double linea = m.AltoLinea(fuente);
    const double relleno = RellenoCelda * linea;
    const double alto = AltoFila(m, c, fuente);
    const double arriba = m.Reserva(alto);
    double x = m.Cuerpo().left();
    double ancho = 0;
    for (const Columna& col : columnas)
        ancho += col.ancho * m.Cuerpo().width();
    if (cabecera) {
        Elemento fondo;
        fondo.tipo = Elemento::Tipo::Relleno;
        fondo.caja = QRectF(x, arriba, ancho, alto);
        m.Agrega(fondo);
        m.Linea(x, x + ancho, arriba);
    }
    for (qsizetype i = 0; i < columnas.size(); ++i) {
        const double w = columnas[i].ancho * m.Cuerpo().width();
        for (qsizetype k = 0; k < c.lineas[i].size(); ++k)
            m.Texto(QRectF(x + relleno, arriba + relleno + k * linea, w - 2 * relleno, linea), c.lineas[i][k], fuente,
                    columnas[i].alineacion);
        x += w;
    }
    m.Linea(m.Cuerpo().left(), m.Cuerpo().left() + ancho, arriba + alto);
}

} // namespace

QStringList LineasParrafo(const Maqueta& maqueta, const QString& texto, Fuente fuente, double sangria, double colgante)
{
    return maqueta.Parte(texto, fuente, maqueta.Cuerpo().width() - sangria - colgante);
}

void Parrafo(Maqueta& maqueta, const QString& texto, Fuente fuente, double sangria, double colgante)
{
    const double alto = maqueta.AltoLinea(fuente);
    const QRectF& cuerpo = maqueta.Cuerpo();
    const QStringList lineas = LineasParrafo(maqueta, texto, fuente, sangria, colgante);
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const double x = cuerpo.left() + sangria + (i > 0 ? colgante : 0);
        maqueta.Texto(QRectF(x, maqueta.Reserva(alto), cuerpo.right() - x, alto), lineas[i], fuente);
    }
}

void Encabezado(Maqueta& maqueta, const QString& texto, Fuente fuente, double siguiente)
{
    const double alto = maqueta.AltoLinea(fuente);
    maqueta.Asegura(alto * LineasParrafo(maqueta, texto, fuente).size() + siguiente);
    Parrafo(maqueta, texto, fuente);
}

void Tabla(Maqueta& maqueta, const QList<Columna>& columnas, qsizetype filas,
           const std::function<QStringList(qsizetype)>& fila)
{
    QStringList titulos;
    for (const Columna& c : columnas)
        titulos << c.titulo;
    const Celdas cabecera = ParteCeldas(maqueta, columnas, titulos, Fuente::Negrita);
    const double altoCabecera = AltoFila(maqueta, cabecera, Fuente::Negrita);
    for (qsizetype i = 0; i < filas; ++i) {
        const Celdas celdas = ParteCeldas(maqueta, columnas, fila(i), Fuente::Texto);
        const double alto = AltoFila(maqueta, celdas, Fuente::Texto);
        if (i == 0 || alto > maqueta.Quedan()) {
            maqueta.Asegura(i == 0 ? altoCabecera + alto : maqueta.Cuerpo().height());
            PonFila(maqueta, columnas, cabecera, Fuente::Negrita, true);
        }
        PonFila(maqueta, columnas, celdas, Fuente::Texto, false);
    }
}
