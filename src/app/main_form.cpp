#include "main_form.h"

#include "acerca.h"
#include "captura/finforma.h"
#include "captura/valida_captura.h"
#include "comandos_ayuda.h"
#include "fshow.h"
#include "impresion/fopprt.h"
#include "marco/error_estandar.h"
#include "marco/modificado.h"
#include "panel_estado.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QVBoxLayout>

TMainForm* MainForm = nullptr;

struct TMainForm::EntradaMenu {
    const char* padre;   // null for a menu of the menu bar
    const char* nombre;  // null for a separator
    const char* titulo;
    const char* atajo;
    int ayuda;           // help topic, 0 for none
    const char* estado;  // status-line text, null for none
    Orden orden;
    bool visible;
};

struct TMainForm::BotonBarra {
    int x;
    int lado;
    const char* nombre;
    const char* hint;    // "short|long", or one text for both
    Orden orden;
    bool visible;
};

const TMainForm::EntradaMenu TMainForm::menuPrincipal[] = {
    {nullptr, "FileMenu", "&Archivo", "", 1, "Crea,abre,guarda e imrpime un archivo", nullptr, true},
    {"FileMenu", "FileNewItem", "&Nuevo", "Ctrl+N", 2, "Crea un nuevo archivo", &TMainForm::FileNew, true},
    {"FileMenu", "FileOpenItem", "&Abrir...", "Ctrl+A", 3, "Abre un archivo ya existente", &TMainForm::fileopen,
     true},
    {"FileMenu", "mnuabrirnuevo", "Abrir como es&tudio nuevo...", "", 9,
     "Abre un estudio guardado como uno nuevo, para cambiarlo", &TMainForm::mnuabrirnuevoClick, true},
    {"FileMenu", "mnuclose", "C&errar", "", 4, "Cierra la ventana activa", &TMainForm::mnucloseClick, true},
    {"FileMenu", nullptr, nullptr, "", 0, nullptr, nullptr, true},
    {"FileMenu", "FileSaveItem", "&Guardar", "Ctrl+G", 5, "Guarda el archivo", &TMainForm::FileSave, true},
    {"FileMenu", "FileSaveAsItem", "Guardar &como...", "", 6,
     "Guarda el archivo con un nuevo nombre y/o trayectoria", &TMainForm::FileSaveAs, true},
    {"FileMenu", nullptr, nullptr, "", 0, nullptr, nullptr, true},
    {"FileMenu", "FilePrintItem", "&Imprimir...", "", 7, "Imprime el archivo actual", nullptr, true},
    {"FilePrintItem", "PrintLasser", "Lasser", "", 0, nullptr, &TMainForm::PrintLasserClick, true},
    {"FilePrintItem", "PrintDeskjet", "Deskjet", "", 0, nullptr, &TMainForm::FilePrint, false},
    {"FilePrintItem", "mnuvalidacion", "Informe de &validación...", "", 15,
     "Escribe el informe de validación en un PDF", &TMainForm::mnuvalidacionClick, true},
    {"FileMenu", nullptr, nullptr, "", 0, nullptr, nullptr, true},
    {"FileMenu", "FileExitItem", "&Salir", "", 8, "Salir del módulo ZORVEK", &TMainForm::FileExit, true},
    {nullptr, "mnucalculos", "&Cálculos", "", 10, "Cálculos de Precisión del sistema", nullptr, true},
    {"mnucalculos", "mnudunet", "&Detección y Cuantificación", "", 11,
     "Límite de detección y cuantificación del método", &TMainForm::mnudunetClick, true},
    {"mnucalculos", "mnuinforme", "&Informe", "", 19, "Presenta datos y resultados", &TMainForm::mnuinformeClick,
     true},
    {"mnucalculos", nullptr, nullptr, "", 0, nullptr, nullptr, true},
    {"mnucalculos", "mnugrafica", "&Gráfica de calibración", "", 12, "Gráfica de la recta de calibración",
     &TMainForm::mnugraficaClick, true},
    {"mnucalculos", "mnudiagnostico", "Diagnóstico de la &regresión", "", 13,
     "Pruebas de los supuestos de la regresión", &TMainForm::mnudiagnosticoClick, true},
    {nullptr, "WindowMenu", "&Ventana", "", 20, "Arregla las ventanas presentes", nullptr, true},
    {"WindowMenu", "WindowTileItem", "&Mosaico", "", 20, "Arregla las ventanas en mosaico",
     &TMainForm::WindowTile, true},
    {"WindowMenu", "WindowCascadeItem", "&Cascada", "", 20, "Arregla las ventanas en cascada",
     &TMainForm::WindowCascade, true},
    {nullptr, "HelpMenu", "A&yuda", "", 30, "Ayuda del módulo DALQUI", nullptr, true},
    {"HelpMenu", "HelpContentsItem", "&Contenido", "F1", 31, "Presenta el contenido de la ayuda", &TMainForm::HelpContents, true},
    {"HelpMenu", "HelpSearchItem", "&Buscar ayuda sobre...", "Ctrl+F1", 32, "Busca ayuda sobre", &TMainForm::HelpSearch, true},
    {"HelpMenu", "HelpHowToUseItem", "Como &usar  la ayuda", "", 0, "Como usar la ayuda", &TMainForm::HelpHowToUse, false},
    {"HelpMenu", nullptr, nullptr, "", 0, nullptr, nullptr, true},
    {"HelpMenu", "HelpAboutItem", "&Acerca...", "", 33, "Presenta información del programa", &TMainForm::HelpAbout, true},
};

const TMainForm::BotonBarra TMainForm::barra[] = {
    {8, 25, "spdnuevo", "Nuevo|Crea un nuevo archivo", &TMainForm::FileNew, true},
    {40, 25, "spdabrir", "Abrir|Abre un archivo de los blancos", &TMainForm::fileopen, true},
    {64, 25, "spdguardar", "Guardar|Guarda el archivo ", &TMainForm::FileSave, true},
    {96, 23, "spdprint", "Imprimir en Lasser", &TMainForm::PrintLasserClick, true},
    {128, 23, "spdprint1", "Imprimir en Deskjet", &TMainForm::FilePrint, false},
    {164, 25, "spdclose", "Cerrar|Cierra la ventana activa", &TMainForm::mnucloseClick, true},
    {190, 25, "spdexit", "Salir|Salir del módulo TOLVEN del Método (Blancos)", &TMainForm::FileExit, true},
    {212, 25, "spdmosaico", "Mosaico|Arregla las ventanas en mosaico", &TMainForm::WindowTile, true},
    {236, 25, "spdcascada", "Cascada|Arregla las ventanas en cascada", &TMainForm::WindowCascade, true},
    {260, 25, "spdcontenido", "Contenido|Presenta el contenido de la ayuda", &TMainForm::HelpContents, true},
};

namespace {

// A command chosen by its shortcut acts only while every menu above it is
// enabled, as a click could not reach it otherwise.
bool Alcanzable(const QAction* accion)
{
    for (QObject* asociado : accion->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(asociado)) {
            if (!menu->menuAction()->isEnabled() || !Alcanzable(menu->menuAction()))
                return false;
        }
    }
    return true;
}

} // namespace

TMainForm::TMainForm(QWidget* padre)
    : QMainWindow(padre)
{
    Q_INIT_RESOURCE(recursos);
    MainForm = this;
    setObjectName("MainForm");
    setWindowTitle(QStringLiteral("Límite de Detección y Cuantificación del Método (Blancos)"));
    QFont fuente(QStringLiteral("MS Sans Serif"));
    fuente.setPointSize(8);
    fuente.setBold(true);
    setFont(fuente);
    resize(589, 417);
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());

    mdi = new QMdiArea;
    mdi->setObjectName("AreaHijas");
    auto* centro = new QWidget;
    auto* columna = new QVBoxLayout(centro);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    columna->addWidget(CreaBarra());
    columna->addWidget(mdi, 1);
    columna->addWidget(CreaPanelEstado());
    setCentralWidget(centro);
    CreaMenu();
    AplicaDisponibilidad(Disponibilidad::Momento::Inicio);
}

// The child windows go after this part of the frame: nothing they signal as
// they go may reach a handler of a frame half gone.
TMainForm::~TMainForm()
{
    for (QMdiSubWindow* hija : mdi->subWindowList())
        hija->disconnect(this);
    if (MainForm == this)
        MainForm = nullptr;
}

QAction* TMainForm::NuevaAccion(const QString& nombre, const QString& hint, Orden orden)
{
    auto* accion = new QAction(this);
    accion->setObjectName(nombre);
    const qsizetype barraVertical = hint.indexOf(QChar('|'));
    accion->setToolTip(barraVertical < 0 ? hint : hint.left(barraVertical));
    accion->setStatusTip(barraVertical < 0 ? hint : hint.mid(barraVertical + 1));
    if (orden) {
        connect(accion, &QAction::triggered, this, [this, accion, orden] {
            if (Alcanzable(accion))
                CorreProtegido([this, orden] { (this->*orden)(); });
        });
    }
    acciones.insert(nombre, accion);
    return accion;
}

void TMainForm::CreaMenu()
{
    QHash<QString, QMenu*> menus;
    for (const EntradaMenu& e : menuPrincipal) {
        QMenu* padre = e.padre ? menus.value(e.padre) : nullptr;
        if (!e.nombre) {
            padre->addSeparator();
            continue;
        }
        const bool esMenu = std::any_of(std::begin(menuPrincipal), std::end(menuPrincipal),
                                        [&](const EntradaMenu& hijo) { return hijo.padre && qstrcmp(hijo.padre, e.nombre) == 0; });
        QAction* accion;
        if (esMenu) {
            QMenu* menu = padre ? padre->addMenu(QString::fromUtf8(e.titulo))
                                : menuBar()->addMenu(QString::fromUtf8(e.titulo));
            menu->setObjectName(QString::fromLatin1(e.nombre) + "Menu");
            menus.insert(e.nombre, menu);
            accion = menu->menuAction();
            accion->setObjectName(e.nombre);
            accion->setStatusTip(QString::fromUtf8(e.estado ? e.estado : ""));
            acciones.insert(e.nombre, accion);
        } else {
            accion = NuevaAccion(e.nombre, QString::fromUtf8(e.estado ? e.estado : ""), e.orden);
            accion->setText(QString::fromUtf8(e.titulo));
            accion->setShortcut(QKeySequence(QString::fromLatin1(e.atajo)));
            // A hidden item stays out of its menu but keeps its enabled flag.
            if (e.visible)
                padre->addAction(accion);
        }
        accion->setProperty("contextoAyuda", e.ayuda);
    }
}

QWidget* TMainForm::CreaBarra()
{
    auto* speedBar = new QWidget;
    speedBar->setObjectName("SpeedBar");
    speedBar->setFixedHeight(33);
    for (const BotonBarra& b : barra) {
        QAction* accion = NuevaAccion(b.nombre, QString::fromUtf8(b.hint), b.orden);
        accion->setIcon(QIcon(QStringLiteral(":/iconos/%1.svg").arg(b.nombre)));
        auto* boton = new QToolButton(speedBar);
        boton->setObjectName(QString::fromLatin1(b.nombre) + "Boton");
        boton->setDefaultAction(accion);
        // A picture button: a screen reader says its tooltip and its status text.
        boton->setAccessibleName(accion->toolTip());
        boton->setAccessibleDescription(accion->statusTip());
        boton->setAutoRaise(true);
        boton->setGeometry(b.x, 4, b.lado, b.lado);
        boton->setIconSize(QSize(b.lado - 6, b.lado - 6));
        boton->setVisible(b.visible);
    }
    return speedBar;
}

QWidget* TMainForm::CreaPanelEstado()
{
    auto* panel1 = new QWidget;
    panel1->setObjectName("Panel1");
    panel1->setAccessibleName(QStringLiteral("Barra de estado"));
    panel1->setFixedHeight(33);
    auto* fila = new QHBoxLayout(panel1);
    fila->setContentsMargins(2, 2, 2, 2);
    fila->setSpacing(2);
    auto nuevoPanel = [&](const char* nombre, const QString& nombreAccesible, const QString& texto) {
        auto* etiqueta = new PanelEstado(nombreAccesible, texto);
        etiqueta->setObjectName(nombre);
        etiqueta->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        fila->addWidget(etiqueta);
        return etiqueta;
    };
    StatusLine = nuevoPanel("StatusLine", QStringLiteral("Línea de estado"), QString());
    StatusLine->setFixedWidth(336);
    QLabel* Paneld = nuevoPanel("Paneld", QStringLiteral("Tecla de ayuda"), QStringLiteral("F1 <Ayuda>"));
    fila->setStretchFactor(Paneld, 1);
    estado = nuevoPanel("estado", QStringLiteral("Estado del estudio"), QString());
    estado->setFixedWidth(132);
    return panel1;
}

void TMainForm::AplicaDisponibilidad(Disponibilidad::Momento momento)
{
    const Disponibilidad::Fila& fila = Disponibilidad::FilaDe(momento);
    for (int g = 0; g < Disponibilidad::NumGrupos; ++g) {
        if (fila.cambios[g] == Disponibilidad::Cambio::Igual)
            continue;
        const bool activo = fila.cambios[g] == Disponibilidad::Cambio::Activa;
        for (const QString& nombre : Disponibilidad::Miembros(Disponibilidad::Grupo(g))) {
            if (QAction* accion = acciones.value(nombre))
                accion->setEnabled(activo);
        }
    }
}

QString TMainForm::Estado() const { return estado->text(); }

void TMainForm::FijaEstado(const QString& texto)
{
    estado->Muestra(texto);
    for (QMdiSubWindow* hija : mdi->subWindowList())
        if (auto* captura = qobject_cast<TFinforma*>(hija))
            captura->setWindowModified(texto == QLatin1String(TextoModificado));
}

void TMainForm::ConectaHija(VentanaHija* hija)
{
    connect(hija, &VentanaHija::Momento, this, &TMainForm::AplicaDisponibilidad);
}

QString TMainForm::LineaEstado() const { return StatusLine->text(); }

bool TMainForm::event(QEvent* evento)
{
    if (evento->type() == QEvent::WindowActivate)
        FormActivate();
    if (evento->type() == QEvent::StatusTip) {
        StatusLine->Muestra(static_cast<QStatusTipEvent*>(evento)->tip());
        return true;
    }
    return QMainWindow::event(evento);
}

void TMainForm::closeEvent(QCloseEvent* evento)
{
    for (QMdiSubWindow* hija : mdi->subWindowList()) {
        if (auto* ventana = qobject_cast<VentanaHija*>(hija)) {
            bool puedeCerrar = true;
            CorreProtegido([&] { ventana->FormCloseQuery(puedeCerrar); });
            if (!puedeCerrar) {
                evento->ignore();
                return;
            }
        }
    }
    evento->accept();
}

TFinforma* TMainForm::CreaFinforma()
{
    TFinforma* ventana = CreaHija(Finforma);
    ventana->setWindowModified(Estado() == QLatin1String(TextoModificado));
    connect(ventana, &TFinforma::Marcador, this, &TMainForm::FijaEstado);
    connect(ventana, &TFinforma::PideGuardar, this, [this] { CorreProtegido([this] { FileSave(); }); });
    connect(ventana, &TFinforma::PideCalcular, this, [this] { CorreProtegido([this] { mnudunetClick(); }); });
    // The popup item is one more member of the calculation group, as long as
    // this is the data-entry window the commands act on.
    acciones.insert(QStringLiteral("pmnudunet"), ventana->pmnudunet);
    ventana->Muestra();
    return ventana;
}

void TMainForm::FileNew()
{
    CreaFinforma();
    FijaEstado(QString());
    AplicaDisponibilidad(Disponibilidad::Momento::FileNew);
}

void TMainForm::mnucloseClick()
{
    QMdiSubWindow* activa = mdi->currentSubWindow();
    if (!activa)
        return;
    const bool esFinforma = activa == Finforma.data();
    if (activa->close() && esFinforma)
        AplicaDisponibilidad(Disponibilidad::Momento::mnucloseClick);
}

void TMainForm::FileExit() { close(); }

void TMainForm::HelpContents() { Ayuda::Contenido(); }

void TMainForm::HelpSearch() { Ayuda::Busqueda(); }

void TMainForm::HelpHowToUse() { Ayuda::ComoUsar(); }

void TMainForm::HelpAbout() { CreaAboutBox(this); }

void TMainForm::FormActivate()
{
    if (Fshow)
        Fshow->EnciendeTimer1();
}

void TMainForm::PrintLasserClick() { MuestraOpcionesLasser(); }

void TMainForm::FilePrint()
{
    if (EstudioCompleto())
        MuestraOpcionesDeskjet();
}

bool TMainForm::EstudioCompleto()
{
    if (!Finforma)
        return false;
    ValidaCaptura();
    return errorCaptura != 1;
}

void TMainForm::WindowTile() { mdi->tileSubWindows(); }

void TMainForm::WindowCascade() { mdi->cascadeSubWindows(); }
