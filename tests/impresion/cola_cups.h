#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A CUPS scheduler of the test's own: its configuration, spool, log and
// socket live in a temporary folder, so the machine's print system is neither
// needed nor touched. Its queues write what CUPS hands their device into a
// file of that folder. The scheduler stops, and the folder goes, with the
// object.
class ColaCups {
public:
    ColaCups();
    ~ColaCups();
    ColaCups(const ColaCups&) = delete;
    ColaCups& operator=(const ColaCups&) = delete;

    // Starts the scheduler and waits until it listens. Empty when it runs;
    // otherwise why it could not be started.
    QString Arranca();
    // Adds an enabled queue `nombre` with the printer description `ppd`,
    // writing into Salida(). Empty on success, otherwise lpadmin's message.
    QString AgregaCola(const QString& nombre, const QString& ppd);
    // Where client programs find the scheduler (for CUPS_SERVER).
    QString Servidor() const;
    // The file the queues write.
    QString Salida() const;
    // Waits until no job is pending or printing; false when `milisegundos`
    // pass first.
    bool EsperaTrabajos(int milisegundos);
    // The jobs the scheduler has finished, one line each.
    QStringList Terminados();
    // What the scheduler has logged so far.
    QString Bitacora();

private:
    // Runs a CUPS client program against this scheduler; its output, or
    // nothing with `error` set.
    QString Cliente(const QString& programa, const QStringList& argumentos, QString* error = nullptr);

    QTemporaryDir carpeta;
    QProcess cupsd;
    QString bitacora;
};
