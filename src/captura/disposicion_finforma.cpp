#include "disposicion_finforma.h"

#include "controles/cuaderno.h"
#include "controles/limite_tecleo.h"
#include "controles/rejilla.h"
#include "validador_archivo.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>

namespace {

QLabel* NuevaEtiqueta(QWidget* pagina, const char* nombre, const QString& texto, int x, int y,
                      QWidget* destino = nullptr)
{
    auto* etiqueta = new QLabel(texto, pagina);
    etiqueta->setObjectName(nombre);
    etiqueta->move(x, y);
    if (destino)
        etiqueta->setBuddy(destino);
    return etiqueta;
}

QLineEdit* NuevoEdit(QWidget* pagina, const char* nombre, const QString& texto, int largo, QRect lugar)
{
    auto* edit = new QLineEdit(texto, pagina);
    edit->setValidator(new ValidadorArchivo(edit));
    edit->setObjectName(nombre);
    new LimiteTecleo(edit, largo);
    edit->setGeometry(lugar);
    return edit;
}

QPushButton* NuevoBoton(QWidget* pagina, const char* nombre, const QString& texto, QRect lugar)
{
    auto* boton = new QPushButton(texto, pagina);
    boton->setObjectName(nombre);
    boton->setGeometry(lugar);
    boton->setAutoDefault(false);
    return boton;
}

// A grid has no label beside it: a screen reader hears the name given here.
Rejilla* NuevaRejilla(QWidget* pagina, const char* nombre, const QString& nombreAccesible, int columnas, int filas,
                      int ancho, QRect lugar)
{
    auto* rejilla = new Rejilla(columnas, filas, ancho, pagina);
    rejilla->FijaValidador(new ValidadorArchivo(rejilla));
    rejilla->setObjectName(nombre);
    rejilla->setAccessibleName(nombreAccesible);
    rejilla->setGeometry(lugar);
    rejilla->setEnabled(false);
    return rejilla;
}

void CreaPaginaGeneral(QWidget* pagina, ControlesFinforma& c)
{
    c.emetodo = NuevoEdit(pagina, "emetodo", QString(), 60, {16, 34, 577, 24});
    c.eanalista = NuevoEdit(pagina, "eanalista", QString(), 60, {16, 91, 577, 24});
    c.efecha = NuevoEdit(pagina, "efecha", QString(), 20, {16, 156, 230, 24});
    c.ecanad = NuevoEdit(pagina, "ecanad", QString(), 5, {88, 224, 113, 24});
    c.erecupera = NuevoEdit(pagina, "erecupera", QString(), 5, {384, 224, 113, 24});
    NuevaEtiqueta(pagina, "Lmetodo", QStringLiteral("Nombre del &método:"), 16, 14, c.emetodo);
    NuevaEtiqueta(pagina, "Lanalista", QStringLiteral("Nombre del A&nalista:"), 16, 71, c.eanalista);
    NuevaEtiqueta(pagina, "Lfecha", QStringLiteral("&Fecha:"), 16, 136, c.efecha);
    NuevaEtiqueta(pagina, "Lucad", QStringLiteral("&Unidades de la cantidad adicionada:"), 16, 204, c.ecanad);
    NuevaEtiqueta(pagina, "Lpmed", QStringLiteral("Unidades de la cantidad &recuperada:"), 320, 204, c.erecupera);
}

void CreaPaginaBlancos(QWidget* pagina, ControlesFinforma& c)
{
    c.eblanco = NuevoEdit(pagina, "eblanco", QStringLiteral("5"), 2, {16, 114, 33, 24});
    // The label names the field for a screen reader; it has no access key.
    NuevaEtiqueta(pagina, "Lcondicion", QStringLiteral("Número de determinaciones del blanco:"), 16, 78, c.eblanco);
    c.boton1 = NuevoBoton(pagina, "boton1", QStringLiteral("Aceptar número de blancos"), {72, 112, 209, 33});
    c.stgblanco = NuevaRejilla(pagina, "stgblanco", QStringLiteral("Determinaciones del blanco"), 2, 6, 100,
                               {312, 24, 225, 153});
}

void CreaPaginaNiveles(QWidget* pagina, ControlesFinforma& c)
{
    c.enivel = NuevoEdit(pagina, "enivel", QStringLiteral("3"), 2, {16, 62, 33, 24});
    NuevaEtiqueta(pagina, "lnivel", QStringLiteral("Número de niveles de cantidad adicionada:"), 16, 22, c.enivel);
    c.bnivel = NuevoBoton(pagina, "bnivel", QStringLiteral("Aceptar niveles"), {192, 59, 177, 33});
    c.stgnivel = NuevaRejilla(pagina, "stgnivel", QStringLiteral("Niveles de cantidad adicionada"), 4, 3, 100,
                              {16, 108, 545, 101});
    c.botonr = NuevoBoton(pagina, "botonr", QStringLiteral("Aceptar replicas por nivel"), {200, 219, 177, 33});
}

void CreaPaginaDatos(QWidget* pagina, ControlesFinforma& c)
{
    c.stgdatos = NuevaRejilla(pagina, "stgdatos", QStringLiteral("Cantidades recuperadas"), 2, 10, 110,
                              {136, 16, 273, 260});
    const QString hint = QStringLiteral("opciones botón derecho");
    c.stgdatos->setToolTip(hint);
    c.stgdatos->setStatusTip(hint);
    c.stgdatos->setAccessibleDescription(hint);
    c.pmenu = new QMenu(c.stgdatos);
    c.pmenu->setObjectName("pmenu");
    c.pmnudunet = c.pmenu->addAction(QStringLiteral("&Detección y Cuantificación"));
    c.pmnudunet->setObjectName("pmnudunet");
    c.pmnudunet->setToolTip(QStringLiteral("Cálculos"));
    c.pmnudunet->setStatusTip(QStringLiteral("Límite de detección y cuantificación del método"));
    c.pmnudunet->setEnabled(false);
    c.stgdatos->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(c.stgdatos, &QWidget::customContextMenuRequested, c.pmenu,
                     [menu = c.pmenu, rejilla = c.stgdatos](const QPoint& punto) {
                         menu->popup(rejilla->viewport()->mapToGlobal(punto));
                     });
}

} // namespace

void CreaControles(QMdiSubWindow* ventana, ControlesFinforma& c)
{
    c.Thojas = new Cuaderno;
    c.Thojas->setObjectName("Thojas");
    c.Thojas->setAccessibleName(QStringLiteral("Hojas del estudio"));
    // In the window first, so that every label sizes itself in the window's font.
    ventana->setWidget(c.Thojas);
    QFont fuenteHojas(QStringLiteral("MS Sans Serif"));
    fuenteHojas.setPixelSize(11);
    fuenteHojas.setBold(false);
    c.Thojas->tabBar()->setFont(fuenteHojas);
    const QString titulos[] = {QStringLiteral("Información General"), QStringLiteral("Información de los blancos"),
                               QStringLiteral("Información de niveles"), QStringLiteral("Captura de Datos")};
    QWidget* paginas[4];
    for (int i = 0; i < 4; ++i) {
        paginas[i] = new QWidget;
        c.Thojas->addTab(paginas[i], titulos[i]);
    }
    CreaPaginaGeneral(paginas[0], c);
    CreaPaginaBlancos(paginas[1], c);
    CreaPaginaNiveles(paginas[2], c);
    CreaPaginaDatos(paginas[3], c);
}
