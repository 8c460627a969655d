#include "ui/main/accessible_controls.h"

#include <QAccessibleWidget>

#include "ui/main/caption.h"
#include "ui/main/text_box.h"

namespace ks::ui {

namespace {

// A widget that shows a text: named by its accessible name, or by the text itself when it has
// none (the fixed labels), and valued by the text it shows now.
template <typename Widget>
class ShownText final : public QAccessibleWidget {
  public:
    ShownText(Widget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text kind) const override {
        const auto* shown = static_cast<const Widget*>(widget());
        const QString text = shown->text().simplified();
        switch (kind) {
            case QAccessible::Name:
                return shown->accessibleName().isEmpty() ? text : shown->accessibleName();
            case QAccessible::Value:
                return text;
            default:
                return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (widget()->focusPolicy() == Qt::NoFocus) s.readOnly = true;
        return s;
    }
};

QAccessibleInterface* accessibleControl(const QString& className, QObject* object) {
    if (className == QLatin1String(Caption::staticMetaObject.className()))
        return new ShownText<Caption>(static_cast<Caption*>(object), QAccessible::StaticText);
    if (className == QLatin1String(TextBox::staticMetaObject.className()))
        return new ShownText<TextBox>(static_cast<TextBox*>(object), QAccessible::EditableText);
    return nullptr;
}

}  // namespace

void installAccessibleControls() {
    QAccessible::installFactory(accessibleControl);
}

}  // namespace ks::ui
