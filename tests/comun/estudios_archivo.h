#pragma once

#include "estudios.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// A small study: 2 blanks, 2 levels of 1 and 2 replicates, so 3 data rows;
// its file has 20 lines.
Estudio EstudioPequeno();

// 10 blanks, 10 levels of 10 replicates each: 100 data rows, 238 lines.
Estudio EstudioMaximo();

// The example with its level counts replaced; data rows follow their sum,
// numbered "d1", "d2"... with empty hidden values.
Estudio EstudioConReplicas(const QStringList& replicas);

// Every text of the study, in file order, with a mark between the lists, so
// that two studies compare as one list.
QStringList Textos(const Estudio& estudio);

// The lines joined, each followed by the given line end.
QByteArray Lineas(const QList<QByteArray>& lineas, const QByteArray& fin = "\r\n");
