#include "finforma.h"

#include "marco/dialogos.h"
#include "marco/disponibilidad.h"
#include "marco/error_estandar.h"
#include "marco/modificado.h"
#include "calculo/forma_estudio.h"
#include "calculo/numeros.h"
#include "controles/limite_tecleo.h"
#include "controles/rastreador_foco.h"
#include "controles/rejilla.h"
#include "guia_captura.h"
#include "pagina_blancos.h"
#include "pagina_datos.h"
#include "pagina_general.h"
#include "pagina_niveles.h"
#include "pegado.h"
#include "validador_archivo.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

QPointer<TFinforma> Finforma;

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

QStringList Columna(const Rejilla* rejilla, int columna)
{
    QStringList celdas;
    for (int fila = 1; fila < rejilla->RowCount(); ++fila)
        celdas << rejilla->Cells(columna, fila);
    return celdas;
}

QStringList Fila(const Rejilla* rejilla, int fila)
{
    QStringList celdas;
    for (int columna = 1; columna < rejilla->ColCount(); ++columna)
        celdas << rejilla->Cells(columna, fila);
    return celdas;
}

} // namespace

TFinforma::TFinforma(QWidget* padre)
    : VentanaHija(padre)
{
    setObjectName("Finforma");
    setWindowTitle(QStringLiteral("Nuevo"));
    setProperty("contextoAyuda", 2);

    Thojas = new Cuaderno;
    Thojas->setObjectName("Thojas");
    Thojas->setAccessibleName(QStringLiteral("Hojas del estudio"));
    // In the window first, so that every label sizes itself in the window's font.
    setWidget(Thojas);
    QFont fuenteHojas(QStringLiteral("MS Sans Serif"));
    fuenteHojas.setPixelSize(11);
    fuenteHojas.setBold(false);
    Thojas->tabBar()->setFont(fuenteHojas);
    const QString titulos[] = {QStringLiteral("Información General"), QStringLiteral("Información de los blancos"),
                               QStringLiteral("Información de niveles"), QStringLiteral("Captura de Datos")};
    QWidget* paginas[4];
    for (int i = 0; i < 4; ++i) {
        paginas[i] = new QWidget;
        Thojas->addTab(paginas[i], titulos[i]);
    }
    CreaPaginaGeneral(paginas[0]);
    CreaPaginaBlancos(paginas[1]);
    CreaPaginaNiveles(paginas[2]);
    CreaPaginaDatos(paginas[3]);
    Thojas->setCurrentIndex(3);
    resize(629, 368);

    const QList<QWidget*> controlesEnOrden = {emetodo, eanalista, efecha, ecanad, erecupera, eblanco, boton1,
                                              stgblanco, enivel, bnivel, stgnivel, botonr, stgdatos};
    for (qsizetype i = 1; i < controlesEnOrden.size(); ++i)
        setTabOrder(controlesEnOrden[i - 1], controlesEnOrden[i]);
    rastreador = new RastreadorFoco(this, QList<QWidget*>(controlesEnOrden) << Thojas,
                                    [this](QWidget* c) { Entra(c); }, [this](QWidget* c) { Sale(c); });
    guia = new GuiaCaptura(this, Thojas, rastreador, controlesEnOrden);
    connect(Thojas, &Cuaderno::PaginaPedida, this,
            [this](int pagina) { CorreProtegido([=, this] { guia->PideCambioDePagina(pagina); }); });
    ComponePaginas();
    PreparaPegado(stgblanco, stgnivel, stgdatos);
    FormCreate();
}

void TFinforma::CreaPaginaGeneral(QWidget* pagina)
{
    emetodo = NuevoEdit(pagina, "emetodo", QString(), 60, {16, 34, 577, 24});
    eanalista = NuevoEdit(pagina, "eanalista", QString(), 60, {16, 91, 577, 24});
    efecha = NuevoEdit(pagina, "efecha", QString(), 20, {16, 156, 230, 24});
    ecanad = NuevoEdit(pagina, "ecanad", QString(), 5, {88, 224, 113, 24});
    erecupera = NuevoEdit(pagina, "erecupera", QString(), 5, {384, 224, 113, 24});
    NuevaEtiqueta(pagina, "Lmetodo", QStringLiteral("Nombre del &método:"), 16, 14, emetodo);
    NuevaEtiqueta(pagina, "Lanalista", QStringLiteral("Nombre del A&nalista:"), 16, 71, eanalista);
    NuevaEtiqueta(pagina, "Lfecha", QStringLiteral("&Fecha:"), 16, 136, efecha);
    NuevaEtiqueta(pagina, "Lucad", QStringLiteral("&Unidades de la cantidad adicionada:"), 16, 204, ecanad);
    NuevaEtiqueta(pagina, "Lpmed", QStringLiteral("Unidades de la cantidad &recuperada:"), 320, 204, erecupera);
}

void TFinforma::CreaPaginaBlancos(QWidget* pagina)
{
    eblanco = NuevoEdit(pagina, "eblanco", QStringLiteral("5"), 2, {16, 114, 33, 24});
    // The label names the field for a screen reader; it has no access key.
    NuevaEtiqueta(pagina, "Lcondicion", QStringLiteral("Número de determinaciones del blanco:"), 16, 78, eblanco);
    boton1 = NuevoBoton(pagina, "boton1", QStringLiteral("Aceptar número de blancos"), {72, 112, 209, 33});
    stgblanco = NuevaRejilla(pagina, "stgblanco", QStringLiteral("Determinaciones del blanco"), 2, 6, 100,
                             {312, 24, 225, 153});
}

void TFinforma::CreaPaginaNiveles(QWidget* pagina)
{
    enivel = NuevoEdit(pagina, "enivel", QStringLiteral("3"), 2, {16, 62, 33, 24});
    NuevaEtiqueta(pagina, "lnivel", QStringLiteral("Número de niveles de cantidad adicionada:"), 16, 22, enivel);
    bnivel = NuevoBoton(pagina, "bnivel", QStringLiteral("Aceptar niveles"), {192, 59, 177, 33});
    stgnivel = NuevaRejilla(pagina, "stgnivel", QStringLiteral("Niveles de cantidad adicionada"), 4, 3, 100,
                            {16, 108, 545, 101});
    botonr = NuevoBoton(pagina, "botonr", QStringLiteral("Aceptar replicas por nivel"), {200, 219, 177, 33});
}

void TFinforma::CreaPaginaDatos(QWidget* pagina)
{
    stgdatos = NuevaRejilla(pagina, "stgdatos", QStringLiteral("Cantidades recuperadas"), 2, 10, 110,
                            {136, 16, 273, 260});
    const QString hint = QStringLiteral("opciones botón derecho");
    stgdatos->setToolTip(hint);
    stgdatos->setStatusTip(hint);
    stgdatos->setAccessibleDescription(hint);
    pmenu = new QMenu(stgdatos);
    pmenu->setObjectName("pmenu");
    pmnudunet = pmenu->addAction(QStringLiteral("&Detección y Cuantificación"));
    pmnudunet->setObjectName("pmnudunet");
    pmnudunet->setToolTip(QStringLiteral("Cálculos"));
    pmnudunet->setStatusTip(QStringLiteral("Límite de detección y cuantificación del método"));
    pmnudunet->setEnabled(false);
    ConectaComando(pmnudunet, &QAction::triggered, this, [this] { pmnudunetClick(); });
    stgdatos->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(stgdatos, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& punto) { pmenu->popup(stgdatos->viewport()->mapToGlobal(punto)); });
}

// The controls go while the window is still whole: the focus changes and
// events of their destruction must reach no handler of a window half gone.
TFinforma::~TFinforma()
{
    delete rastreador;
    Thojas->disconnect(this);
    QWidget* contenido = widget();
    setWidget(nullptr);
    delete contenido;
}

// Each page hears the keys and buttons of its own controls; the window runs
// their enter and exit checks as the active control changes, and passes on
// what they tell it.
void TFinforma::ComponePaginas()
{
    general = new PaginaGeneral(*guia, emetodo, eanalista, efecha, ecanad, erecupera, stgdatos);
    auto* blancos = new PaginaBlancos(*guia, eblanco, boton1, stgblanco, enivel);
    auto* niveles = new PaginaNiveles(*guia, enivel, bnivel, stgnivel, botonr, {eblanco, stgblanco}, stgdatos);
    auto* datos = new PaginaDatos(*guia, stgdatos, pmnudunet, enivel, stgnivel);
    alSalir.insert(erecupera, [this] { general->erecuperaExit(); });
    alSalir.insert(eblanco, [blancos] { blancos->eblancoExit(); });
    alEntrar.insert(stgblanco, [blancos] { blancos->stgblancoEnter(); });
    alSalir.insert(stgblanco, [blancos] { blancos->stgblancoExit(); });
    alEntrar.insert(enivel, [niveles] { niveles->enivelEnter(); });
    alSalir.insert(enivel, [niveles] { niveles->enivelExit(); });
    alSalir.insert(bnivel, [niveles] { niveles->bnivelExit(); });
    alEntrar.insert(stgnivel, [niveles] { niveles->stgnivelEnter(); });
    alSalir.insert(stgnivel, [niveles] { niveles->stgnivelExit(); });
    alEntrar.insert(stgdatos, [datos] { datos->stgdatosEnter(); });
    alSalir.insert(stgdatos, [datos] { datos->stgdatosExit(); });
    connect(guia, &GuiaCaptura::Modificado, this, [this] { emit Marcador(QString::fromUtf8(TextoModificado)); });
    connect(guia, &GuiaCaptura::Momento, this, &VentanaHija::Momento);
}

void TFinforma::FormCreate()
{
    stgblanco->FijaCells(1, 0, QString::fromUtf8(TituloBlancos));
    EtiquetaBlancos(stgblanco, ConvierteEntero(eblanco->text()));
    EtiquetaNiveles(stgnivel, ConvierteEntero(enivel->text()));
    stgnivel->FijaCells(0, 1, QString::fromUtf8(EtiquetaValorNivel));
    stgnivel->FijaCells(0, 2, QString::fromUtf8(EtiquetaReplicasNivel));
    stgdatos->setColumnWidth(0, 140);
    stgdatos->FijaCells(1, 0, erecupera->text());
}

void TFinforma::Muestra()
{
    // The frame gives a child it shows the focus of its first control that
    // takes Tab, the notebook's tabs (or their hidden scroll buttons), and the
    // first entry sends it on to `emetodo` while Qt is still giving it to the
    // tabs: a screen reader would hear the tabs last. While the window is
    // shown they take no focus, so the first control entered is `emetodo`.
    const QList<QWidget*> pestanas = Thojas->tabBar()->findChildren<QWidget*>() << Thojas->tabBar() << Thojas;
    QList<Qt::FocusPolicy> politicas;
    for (QWidget* w : pestanas) {
        politicas << w->focusPolicy();
        w->setFocusPolicy(Qt::NoFocus);
    }
    show();
    for (qsizetype i = 0; i < pestanas.size(); ++i)
        pestanas[i]->setFocusPolicy(politicas[i]);
    // Sized once shown, in the font the window really has: a caption wider
    // than the design size grows its control to the right, never shrinks it.
    for (QLabel* etiqueta : findChildren<QLabel*>())
        etiqueta->adjustSize();
    for (QPushButton* boton : findChildren<QPushButton*>())
        boton->resize(boton->size().expandedTo(boton->sizeHint()));
    for (Rejilla* rejilla : {stgblanco, stgnivel, stgdatos})
        rejilla->AjustaColumnaDeEtiquetas();
    // A file dialog that has just closed may still hold the activation: the
    // window asks for it back, and page 0 with the focus in the first field
    // is set now rather than left to the focus event the activation brings.
    window()->activateWindow();
    if (!rastreador->Activo())
        guia->MuestraPagina(0, emetodo);
}

Estudio TFinforma::Captura() const
{
    Estudio e;
    e.metodo = emetodo->text();
    e.analista = eanalista->text();
    e.fecha = efecha->text();
    e.canad = ecanad->text();
    e.recupera = erecupera->text();
    e.blanco = eblanco->text();
    e.nivel = enivel->text();
    e.blancos = Columna(stgblanco, 1);
    e.valoresNivel = Fila(stgnivel, 1);
    e.replicasNivel = Fila(stgnivel, 2);
    e.etiquetasDatos = Columna(stgdatos, 0);
    e.datos = Columna(stgdatos, 1);
    e.datosOcultos = Columna(stgdatos, 2);
    return e;
}

void TFinforma::Entra(QWidget* control)
{
    if (!notebookEntrado) {
        notebookEntrado = true;
        ThojasEnter();
        return;
    }
    if (const std::function<void()> manejador = alEntrar.value(control))
        CorreProtegido(manejador);
}

void TFinforma::Sale(QWidget* control)
{
    if (const std::function<void()> manejador = alSalir.value(control))
        CorreProtegido(manejador);
}

void TFinforma::ThojasEnter() { guia->MuestraPagina(0, emetodo); }

void TFinforma::FormCloseQuery(bool& puedeCerrar)
{
    if (isWindowModified()
        && Dialogos::PreguntaSiNo(QStringLiteral("Guardar archivo?"),
                                  QStringLiteral("Se realizaron cambios!\nQuiere guardar su información?"))) {
        emit PideGuardar();
        // The user asked to keep the study: when the save wrote nothing
        // (refused, cancelled or failed), closing would lose it, so the
        // window stays open and the study stays marked.
        if (isWindowModified()) {
            puedeCerrar = false;
            return;
        }
    }
    emit Marcador(QStringLiteral(" "));
}

void TFinforma::FormClose()
{
    if (EsUltimaHija())
        emit Momento(Disponibilidad::Momento::FormCloseFinforma);
}

void TFinforma::pmnudunetClick() { emit PideCalcular(); }

void TFinforma::closeEvent(QCloseEvent* evento)
{
    VentanaHija::closeEvent(evento);
    if (evento->isAccepted() && Finforma == this)
        Finforma = nullptr;
}
