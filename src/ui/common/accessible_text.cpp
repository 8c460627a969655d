#include "ui/common/accessible_text.h"

#include <QAccessible>
#include <QLabel>
#include <QWidget>

namespace ks::ui {

namespace {
constexpr const char* kQuietProperty = "ks_quiet_texts";

QLabel* buddyLabelAmong(const QObjectList& objects, const QWidget& widget) {
    for (QObject* object : objects) {
        auto* label = qobject_cast<QLabel*>(object);
        if (label && label->buddy() == &widget) return label;
    }
    return nullptr;
}
}  // namespace

void announceTextChange(QWidget& widget, const QString& before, const QString& after) {
    if (!QAccessible::isActive() || textChangesQuiet(widget)) return;
    QAccessibleTextUpdateEvent event(&widget, 0, before, after);
    QAccessible::updateAccessibility(&event);
}

void setTextChangesQuiet(QWidget& window, bool quiet) {
    window.setProperty(kQuietProperty, quiet);
}

bool textChangesQuiet(const QWidget& widget) {
    const QWidget* window = widget.window();
    return window && window->property(kQuietProperty).toBool();
}

QLabel* captionOf(const QWidget& widget) {
    const QWidget* parent = widget.parentWidget();
    QLabel* beside = parent ? buddyLabelAmong(parent->children(), widget) : nullptr;
    return beside ? beside : buddyLabelAmong(widget.children(), widget);
}

void tellCaptionedNameChanged(QWidget& value) {
    if (!QAccessible::isActive() || textChangesQuiet(value) || !captionOf(value)) return;
    QAccessibleEvent event(&value, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace ks::ui
