#include "panel_estado.h"

#include <QAccessibleWidget>

namespace {

// The panel's text, read-only: no selection, no caret to move.
class PanelAccesible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PanelAccesible(QLabel* panel)
        : QAccessibleWidget(panel, QAccessible::StaticText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType tipo) override
    {
        if (tipo == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(tipo);
    }

    QString text(QAccessible::Text tipo) const override
    {
        return tipo == QAccessible::Value ? Texto() : QAccessibleWidget::text(tipo);
    }

    QString text(int inicio, int fin) const override { return Texto().mid(inicio, fin - inicio); }
    int characterCount() const override { return int(Texto().size()); }
    void selection(int, int* inicio, int* fin) const override { *inicio = *fin = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int posicion, int* inicio, int* fin) const override
    {
        *inicio = *fin = posicion;
        return QString();
    }

private:
    QString Texto() const { return static_cast<const QLabel*>(widget())->text(); }
};

QAccessibleInterface* FabricaPanel(const QString& clase, QObject* objeto)
{
    if (clase == QLatin1String(PanelEstado::staticMetaObject.className()))
        return new PanelAccesible(static_cast<PanelEstado*>(objeto));
    return nullptr;
}

} // namespace

PanelEstado::PanelEstado(const QString& nombreAccesible, const QString& texto, QWidget* padre)
    : QLabel(texto, padre)
{
    static const bool fabricaInstalada = (QAccessible::installFactory(FabricaPanel), true);
    Q_UNUSED(fabricaInstalada);
    setAccessibleName(nombreAccesible);
}

void PanelEstado::Muestra(const QString& texto)
{
    const QString anterior = text();
    if (texto == anterior)
        return;
    setText(texto);
    QAccessibleTextUpdateEvent cambio(this, 0, anterior, texto);
    QAccessible::updateAccessibility(&cambio);
}
