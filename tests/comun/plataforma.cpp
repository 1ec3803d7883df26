#include <QByteArray>
#include <QtGlobal>

// ctest runs every test offscreen; PLATAFORMA_VENTANAS names another Qt
// platform for the window tests, such as xcb under a real X server, where
// focus, activation and message boxes behave as on a desktop. It is read
// before main, so before the application picks its platform.
namespace {

const bool plataformaElegida = [] {
    const QByteArray plataforma = qgetenv("PLATAFORMA_VENTANAS");
    return !plataforma.isEmpty() && qputenv("QT_QPA_PLATFORM", plataforma);
}();

} // namespace
