#include "ui/common/accessible_text.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>

namespace ks::ui {

namespace {
// Kept on the widgets themselves, as guarded pointers, so no table outlives a window.
constexpr const char* kLabelProperty = "ks_label";
constexpr const char* kLabelledProperty = "ks_labelled";
constexpr const char* kQuietProperty = "ks_quiet_texts";

QWidget* widgetIn(const QWidget& holder, const char* property) {
    return qobject_cast<QWidget*>(holder.property(property).value<QPointer<QObject>>().data());
}
}  // namespace

void announceTextChange(QWidget& widget, const QString& before, const QString& after) {
    if (!QAccessible::isActive() || textChangesQuiet(widget)) return;
    QAccessibleTextUpdateEvent event(&widget, 0, before, after);
    QAccessible::updateAccessibility(&event);
}

void tellNameChanged(QWidget& widget) {
    if (!QAccessible::isActive() || textChangesQuiet(widget)) return;
    QAccessibleEvent event(&widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void setTextChangesQuiet(QWidget& window, bool quiet) {
    window.setProperty(kQuietProperty, quiet);
}

bool textChangesQuiet(const QWidget& widget) {
    const QWidget* window = widget.window();
    return window && window->property(kQuietProperty).toBool();
}

void relateLabel(QWidget& label, QWidget& control) {
    control.setProperty(kLabelProperty, QVariant::fromValue(QPointer<QObject>(&label)));
    label.setProperty(kLabelledProperty, QVariant::fromValue(QPointer<QObject>(&control)));
}

QWidget* labelOf(const QWidget& control) {
    return widgetIn(control, kLabelProperty);
}

QWidget* controlNamedBy(const QWidget& label) {
    return widgetIn(label, kLabelledProperty);
}

}  // namespace ks::ui
