#include "app/comandos_ayuda.h"
#include "app/linea_comandos.h"
#include "marco/dialogos.h"
#include "marco/error_estandar.h"
#include "app/fshow.h"
#include "app/icono.h"
#include "app/main_form.h"
#include "app/menu_principal.h"
#include "app/comandos_archivo.h"
#include "marco/traducciones.h"
#include "app/hoja_finforma.h"
#include "impresion/fopprt.h"

#include <memory>

int main(int argc, char** argv)
{
    QStringList lista;
    for (int i = 0; i < argc; ++i)
        lista << QString::fromLocal8Bit(argv[i]);
    const Argumentos argumentos = AnalizaArgumentos(lista);
    if (argumentos.orden != Argumentos::Orden::Ventana)
        return CorreLineaComandos(argumentos, argc, argv);

    Aplicacion aplicacion(argc, argv);
    QApplication::setApplicationName(Dialogos::TituloAplicacion());
    InstalaTraduccionesQt();
    InstalaIconoAplicacion();
    const std::unique_ptr<TMainForm> ventana(CreaMainForm());
    CreaFshow(ventana.get());
    CreaDialogosImpresion(ventana.get());
    Ayuda::InstalaTeclaF1();
    ventana->showMaximized();
    if (!argumentos.estudio.isEmpty())
        AbreAlArrancar(*ventana, argumentos.estudio);
    return QApplication::exec();
}
