#include "bloques.h"

#include <cmath>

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

// Lines `desde` to `desde + cuantas` of every cell of a row.
Celdas Trozo(const Celdas& c, int desde, int cuantas)
{
    Celdas t;
    for (const QStringList& lineas : c.lineas)
        t.lineas << lineas.mid(desde, cuantas);
    t.alto = std::min(cuantas, c.alto - desde);
    return t;
}

// How many lines of a row fit in what is left of the page.
int LineasQueCaben(const Maqueta& m, Fuente fuente)
{
    return int(std::floor(m.Quedan() / m.AltoLinea(fuente) - 2 * RellenoCelda + 1e-9));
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

// A row taller than what is left of the page, cut between its lines: as many
// as fit here, the rest on the next pages under the header row again.
void PonFilaPartida(Maqueta& m, const QList<Columna>& columnas, const Celdas& c, const Celdas& cabecera)
{
    for (int desde = 0; desde < c.alto;) {
        const int caben = std::min(LineasQueCaben(m, Fuente::Texto), c.alto - desde);
        if (caben < 1) {
            m.NuevaPagina();
            PonFila(m, columnas, cabecera, Fuente::Negrita, true);
            continue;
        }
        PonFila(m, columnas, Trozo(c, desde, caben), Fuente::Texto, false);
        desde += caben;
    }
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
    const double altoUnaLinea = (1 + 2 * RellenoCelda) * maqueta.AltoLinea(Fuente::Texto);
    for (qsizetype i = 0; i < filas; ++i) {
        const Celdas celdas = ParteCeldas(maqueta, columnas, fila(i), Fuente::Texto);
        const double alto = AltoFila(maqueta, celdas, Fuente::Texto);
        // A row that no page holds whole starts where it is, and is cut.
        const bool entera = altoCabecera + alto <= maqueta.Cuerpo().height();
        if (i == 0 || (entera && alto > maqueta.Quedan())) {
            maqueta.Asegura(i == 0 ? altoCabecera + (entera ? alto : altoUnaLinea) : maqueta.Cuerpo().height());
            PonFila(maqueta, columnas, cabecera, Fuente::Negrita, true);
        }
        if (alto <= maqueta.Quedan())
            PonFila(maqueta, columnas, celdas, Fuente::Texto, false);
        else
            PonFilaPartida(maqueta, columnas, celdas, cabecera);
    }
}
