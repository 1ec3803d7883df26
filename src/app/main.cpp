#include "app/dialogos.h"
#include "app/error_estandar.h"
#include "app/main_form.h"
#include "app/traducciones.h"
#include "impresion/fopprt.h"

int main(int argc, char** argv)
{
    Aplicacion aplicacion(argc, argv);
    QApplication::setApplicationName(Dialogos::TituloAplicacion());
    InstalaTraduccionesQt();
    TMainForm ventana;
    CreaDialogosImpresion(&ventana);
    ventana.showMaximized();
    return QApplication::exec();
}
