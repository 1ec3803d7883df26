#include "cola_cups.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>

namespace {

// The administration programs live in sbin, which a user's PATH may lack.
QString Programa(const QString& nombre)
{
    const QString enRuta = QStandardPaths::findExecutable(nombre);
    return enRuta.isEmpty() ? QStandardPaths::findExecutable(nombre, {"/usr/sbin", "/sbin", "/usr/bin"}) : enRuta;
}

bool Escribe(const QString& archivo, const QString& texto)
{
    QFile f(archivo);
    return f.open(QIODevice::WriteOnly) && f.write(texto.toUtf8()) == texto.toUtf8().size();
}

} // namespace

ColaCups::ColaCups()
    : carpeta(QDir::tempPath() + "/cola_cups-XXXXXX")
{
    cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // Should the test die, the scheduler goes with it.
    cupsd.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

ColaCups::~ColaCups()
{
    if (cupsd.state() == QProcess::NotRunning)
        return;
    cupsd.terminate();
    if (!cupsd.waitForFinished(15000)) {
        cupsd.kill();
        cupsd.waitForFinished(5000);
    }
}

QString ColaCups::Servidor() const { return carpeta.filePath("cups.sock"); }

QString ColaCups::Salida() const { return carpeta.filePath("salida.pdf"); }

QString ColaCups::Arranca()
{
    const QString programa = Programa("cupsd");
    if (programa.isEmpty())
        return "no se encontró cupsd (paquete cups)";
    if (!carpeta.isValid())
        return "no se pudo crear la carpeta temporal: " + carpeta.errorString();
    // The filters run as CUPS's unprivileged user, who must reach the spool.
    QFile::setPermissions(carpeta.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                              | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    // The scheduler gives up without a word when one of its folders is missing.
    for (const char* sub : {"conf", "spool", "spool/tmp", "cache", "state"})
        QDir(carpeta.path()).mkpath(sub);
    const QString conf = carpeta.filePath("conf/cupsd.conf"), archivos = carpeta.filePath("conf/cups-files.conf");
    const bool escrito =
        Escribe(conf, QString("Listen %1\n"
                              "LogLevel info\n"
                              "Browsing No\n"
                              "WebInterface No\n"
                              "DefaultAuthType None\n"
                              "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                              "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                          .arg(Servidor()))
        // FileDevice lets a queue's device be a plain file.
        && Escribe(archivos, QString("FileDevice Yes\n"
                                     "ServerRoot %1/conf\n"
                                     "RequestRoot %1/spool\n"
                                     "TempDir %1/spool/tmp\n"
                                     "CacheDir %1/cache\n"
                                     "StateDir %1/state\n"
                                     "AccessLog %1/access_log\n"
                                     "PageLog %1/page_log\n"
                                     "ErrorLog stderr\n")
                                 .arg(carpeta.path()));
    if (!escrito)
        return "no se pudo escribir la configuración en " + carpeta.path();
    cupsd.start(programa, {"-f", "-c", conf, "-s", archivos});
    if (!cupsd.waitForStarted(10000))
        return "cupsd no arrancó: " + cupsd.errorString();
    const QDeadlineTimer plazo(15000);
    while (!QFile::exists(Servidor())) {
        if (cupsd.state() == QProcess::NotRunning)
            return QString("cupsd terminó (código %1): %2").arg(cupsd.exitCode()).arg(Bitacora().right(1500));
        if (plazo.hasExpired())
            return "cupsd no abrió su socket en 15 s: " + Bitacora().right(1500);
        cupsd.waitForReadyRead(100);
    }
    return {};
}

QString ColaCups::Cliente(const QString& programa, const QStringList& argumentos, QString* error)
{
    QProcess proceso;
    proceso.start(Programa(programa), QStringList{"-h", Servidor()} + argumentos);
    if (!proceso.waitForFinished(30000) || proceso.exitStatus() != QProcess::NormalExit || proceso.exitCode() != 0) {
        if (error)
            *error = QString("%1 %2: %3 %4")
                         .arg(programa, argumentos.join(' '), proceso.errorString(),
                              QString::fromLocal8Bit(proceso.readAllStandardError()));
        return {};
    }
    return QString::fromLocal8Bit(proceso.readAllStandardOutput());
}

QString ColaCups::AgregaCola(const QString& nombre, const QString& ppd)
{
    QString error;
    Cliente("lpadmin", {"-p", nombre, "-E", "-v", "file://" + Salida(), "-P", ppd}, &error);
    return error;
}

bool ColaCups::EsperaTrabajos(int milisegundos)
{
    const QDeadlineTimer plazo(milisegundos);
    do {
        QString error;
        const QString pendientes = Cliente("lpstat", {"-W", "not-completed", "-o"}, &error);
        if (error.isEmpty() && pendientes.trimmed().isEmpty())
            return true;
        QThread::msleep(200);
    } while (!plazo.hasExpired());
    return false;
}

QStringList ColaCups::Terminados()
{
    return Cliente("lpstat", {"-W", "completed", "-o"}).split('\n', Qt::SkipEmptyParts);
}

QString ColaCups::Bitacora()
{
    bitacora += QString::fromLocal8Bit(cupsd.readAll());
    return bitacora;
}
