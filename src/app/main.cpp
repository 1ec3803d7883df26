#include "app/comandos_ayuda.h"
#include "marco/dialogos.h"
#include "marco/error_estandar.h"
#include "app/fshow.h"
#include "app/main_form.h"
#include "marco/traducciones.h"
#include "impresion/fopprt.h"

int main(int argc, char** argv)
{
    Aplicacion aplicacion(argc, argv);
    QApplication::setApplicationName(Dialogos::TituloAplicacion());
    InstalaTraduccionesQt();
    TMainForm ventana;
    CreaFshow(&ventana);
    CreaDialogosImpresion(&ventana);
    Ayuda::InstalaTeclaF1();
    ventana.showMaximized();
    return QApplication::exec();
}
