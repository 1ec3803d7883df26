#pragma once

#include "marco/dialogos.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <random>

// Answers every message box and dialog of the session as a user might, with a
// random choice among what it offers, and keeps what each step showed. Files
// are chosen in one folder, which starts with the example study and a broken
// file.
class Respondedor {
public:
    Respondedor(std::mt19937& azar, const QString& carpeta);
    ~Respondedor();
    Respondedor(const Respondedor&) = delete;
    Respondedor& operator=(const Respondedor&) = delete;

    struct Mostrado {
        Dialogos::Peticion peticion;
        QString respuesta;
    };
    // What the current step showed, in order.
    QList<Mostrado> paso;

    // The files Abrir may choose, in a fixed order.
    QStringList EstudiosDisponibles() const;

private:
    QString Responde(const Dialogos::Peticion& peticion);
    QString Elige(const QStringList& opciones);

    std::mt19937& azar;
    QString carpeta;
    Dialogos::Respuesta anterior;
};
