#pragma once

#include "estudio.h"

#include <QList>
#include <QString>
#include <QStringList>

// The shape of a study, read one way by every part of the program: which data
// rows hold each level's replicates, and the labels of the three grids.
//
// Level i's replicates sit in data rows R(i) + 1 to R(i) + n(i), where R(i) is
// the sum of the counts of the levels before it, negative counts included: a
// negative count moves every later level back, and a count of 0 or less gives
// its own level no rows.
class RecorridoNiveles {
public:
    // The first data row of the next level, given its count; moves past it.
    // Called level by level, so a caller converts each count only when it
    // reaches that level.
    long long Entra(long long replicas)
    {
        const long long primera = desplazamiento + 1;
        desplazamiento += replicas;
        return primera;
    }

private:
    long long desplazamiento = 0;
};

// The data rows of one level: `primera` to `primera + replicas - 1`, none when
// `replicas` is 0 or less. Rows below 1 or beyond the grid are not there.
struct FilasNivel {
    long long primera = 1;
    long long replicas = 0;
};

QList<FilasNivel> FilasDeNiveles(const QList<int>& replicas);

// The level of each data row 1 to `filas` of a typed study, at the rows given
// above: where a negative count makes two levels share a row the later level
// stands; a row no level reaches has 0.
QList<int> NivelesDeDatos(const QList<int>& replicas, int filas);

// Labels of the grids, as the data-entry window writes them.
QString EtiquetaBlanco(int i);            // row label of blank i
QString EtiquetaNivel(int i);             // column label of level i
QString EtiquetaNivelLeido(int i);        // the same, as a study read from a file has it
QString EtiquetaReplica(int nivel, int replica);
inline constexpr const char* TituloBlancos = "Blancos";          // stgblanco (1, 0)
inline constexpr const char* EtiquetaValorNivel = "Valor >>";    // stgnivel (0, 1)
inline constexpr const char* EtiquetaReplicasNivel = "Replicación >>"; // stgnivel (0, 2)

// The label of each data row 1 to `filas` of a typed study, after the level
// that stands there; a row no level reaches has an empty label.
QStringList EtiquetasDatos(const QList<int>& replicas, int filas);
// The same for a study read from a file, whose labels run on from row 1 with
// no move back: a count below 1 labels no row and takes none. Converts every
// replicate count the study holds, raising the conversion error of the first
// that is not a whole number.
QStringList EtiquetasDatosLeidos(const Estudio& estudio, int filas);
