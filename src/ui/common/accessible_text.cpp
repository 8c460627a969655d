/*
 * Tells screen readers about changed widget text and changed captioned names, and finds the buddy
 * label that captions a widget. Both notices return early unless accessibility is active and
 * ReaderUpdates is not quiet; the name notice also needs captionOf to find a label.
 */
#include "ui/common/accessible_text.h"

#include "ui/common/reader_updates.h"

#include <QAccessible>
#include <QLabel>
#include <QWidget>

namespace ks::ui {

namespace {
QLabel* buddyLabelAmong(const QObjectList& objects, const QWidget& widget) {
    for (QObject* object : objects) {
        auto* label = qobject_cast<QLabel*>(object);
        if (label && label->buddy() == &widget) return label;
    }
    return nullptr;
}
}  // namespace

void tellReaderTextChanged(QWidget& widget, const QString& before, const QString& after) {
    if (!QAccessible::isActive() || ReaderUpdates::quiet()) return;
    QAccessibleTextUpdateEvent event(&widget, 0, before, after);
    QAccessible::updateAccessibility(&event);
}

QLabel* captionOf(const QWidget& widget) {
    const QWidget* parent = widget.parentWidget();
    QLabel* beside = parent ? buddyLabelAmong(parent->children(), widget) : nullptr;
    // The parent's children are searched first, so a label beside the widget wins over one inside
    // it.
    return beside ? beside : buddyLabelAmong(widget.children(), widget);
}

void tellCaptionedNameChanged(QWidget& value) {
    if (!QAccessible::isActive() || ReaderUpdates::quiet() || !captionOf(value)) return;
    QAccessibleEvent event(&value, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace ks::ui
