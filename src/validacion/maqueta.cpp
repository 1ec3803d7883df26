#include "maqueta.h"

#include <QPaintDevice>

namespace {

constexpr Fuente fuentes[] = {Fuente::Texto, Fuente::Negrita, Fuente::Seccion, Fuente::Titulo, Fuente::Pie};

// Breaks a word wider than the line where the next character would not fit,
// leaving the last piece in `vocablo`. The characters' widths are summed as it
// goes, so that a word of any length is read once; each piece is then measured
// whole, kerning and all.
void ParteVocablo(QString& vocablo, const QFontMetricsF& m, double ancho, QStringList& lineas)
{
    qsizetype desde = 0;
    for (;;) {
        qsizetype fin = desde;
        for (double suma = 0; fin < vocablo.size() && suma + m.horizontalAdvance(vocablo[fin]) <= ancho; ++fin)
            suma += m.horizontalAdvance(vocablo[fin]);
        while (fin - desde > 1 && m.horizontalAdvance(vocablo.mid(desde, fin - desde)) > ancho)
            --fin;
        if (fin >= vocablo.size())
            break;
        fin = std::max(fin, desde + 1);
        lineas << vocablo.mid(desde, fin - desde);
        desde = fin;
    }
    vocablo = vocablo.mid(desde);
}

} // namespace

Maqueta::Maqueta(const QRectF& cuerpo, const QPaintDevice* dispositivo)
    : cuerpo(cuerpo), paginas{PaginaMaqueta()}, y(cuerpo.top())
{
    for (Fuente f : fuentes)
        medidas << QFontMetricsF(Letra(f), dispositivo);
}

QFont Maqueta::Letra(Fuente fuente)
{
    // Liberation Sans is installed with the program (fonts-liberation2) and is
    // embedded in the document, so every computer lays it out alike.
    struct Letra {
        double puntos;
        bool negrita;
    };
    static constexpr Letra letras[] = {{9, false}, {9, true}, {12, true}, {11, true}, {7.5, false}}; // by Fuente
    QFont letra(QStringLiteral("Liberation Sans"));
    letra.setStyleHint(QFont::SansSerif);
    letra.setPointSizeF(letras[int(fuente)].puntos);
    letra.setBold(letras[int(fuente)].negrita);
    return letra;
}

QFontMetricsF Maqueta::Medidas(Fuente fuente) const { return medidas.at(int(fuente)); }

double Maqueta::AltoLinea(Fuente fuente) const { return medidas.at(int(fuente)).lineSpacing(); }

void Maqueta::Asegura(double alto)
{
    if (alto > Quedan() && y > cuerpo.top())
        NuevaPagina();
}

double Maqueta::Reserva(double alto)
{
    Asegura(alto);
    const double arriba = y;
    y += alto;
    return arriba;
}

void Maqueta::Espacia(double alto) { y = std::min(y + alto, cuerpo.bottom()); }

void Maqueta::NuevaPagina()
{
    paginas << PaginaMaqueta();
    y = cuerpo.top();
}

void Maqueta::Agrega(Elemento elemento) { paginas.last() << std::move(elemento); }

void Maqueta::Texto(const QRectF& caja, const QString& texto, Fuente fuente, Qt::Alignment alineacion)
{
    Elemento e;
    e.caja = caja;
    e.texto = texto;
    e.fuente = fuente;
    e.alineacion = alineacion;
    Agrega(std::move(e));
}

void Maqueta::Linea(double x1, double x2, double y)
{
    Elemento e;
    e.tipo = Elemento::Tipo::Linea;
    e.caja = QRectF(x1, y, x2 - x1, 0);
    Agrega(std::move(e));
}

QStringList Maqueta::Parte(const QString& texto, Fuente fuente, double ancho) const
{
    const QFontMetricsF& m = medidas.at(int(fuente));
    if (m.horizontalAdvance(texto) <= ancho)
        return {texto};
    QStringList lineas;
    QString linea;
    for (QString vocablo : texto.split(QLatin1Char(' '))) {
        const QString junta = linea.isEmpty() ? vocablo : linea + QLatin1Char(' ') + vocablo;
        if (m.horizontalAdvance(junta) <= ancho) {
            linea = junta;
            continue;
        }
        if (!linea.isEmpty())
            lineas << linea;
        ParteVocablo(vocablo, m, ancho, lineas);
        linea = vocablo;
    }
    lineas << linea;
    return lineas;
}
