#include "ventana_texto.h"

#include "app/main_form.h"
#include "memo.h"

VentanaTexto::VentanaTexto(const QString& titulo, QSize tamano, const char* nombreMemo, const char* filaCierre,
                           QWidget* padre)
    : VentanaHija(padre), texto(new Memo(nombreMemo)), filaCierre(filaCierre)
{
    setWindowTitle(titulo);
    setWidget(texto);
    resize(tamano);
}

void VentanaTexto::AgregaLineas(const QStringList& lineas) { texto->AgregaLineas(lineas); }

void VentanaTexto::FormClose()
{
    if (EsUltimaHija())
        MainForm->AplicaDisponibilidad(filaCierre);
}
