#include "ui/main/accessible_controls.h"

#include <QAccessibleWidget>

#include "ui/common/accessible_text.h"
#include "ui/main/caption.h"
#include "ui/main/main_window.h"
#include "ui/main/panel.h"
#include "ui/main/text_box.h"
#include "ui/main/tick_box.h"
#include "ui/main/titled_frame.h"

namespace ks::ui {

namespace {

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// The captions tied to controls: a control is labelled by its caption, a caption labels its
// control.
Relations captionRelations(const QWidget& widget, QAccessible::Relation match) {
    Relations relations;
    const auto add = [&](QWidget* other, QAccessible::Relation relation) {
        if (!other || !(match & relation)) return;
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(other))
            relations.append({face, relation});
    };
    add(labelOf(widget), QAccessible::Label);
    add(controlNamedBy(widget), QAccessible::Labelled);
    return relations;
}

// A widget with captions around it: its own accessible name, or none when a caption names it.
class Related : public QAccessibleWidget {
  public:
    Related(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    Relations relations(QAccessible::Relation match) const override {
        return captionRelations(*widget(), match) + QAccessibleWidget::relations(match);
    }
};

// A widget that shows a text: read through the text interface and as the value; named by its
// accessible name, by the caption tied to it, or by its own text where that says what it is.
template <typename Widget>
class ShownText final : public Related, public QAccessibleTextInterface {
  public:
    ShownText(Widget* widget, QAccessible::Role role) : Related(widget, role) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return Related::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Name:
                return name();
            case QAccessible::Value:
                return spoken().simplified();
            default:
                return Related::text(kind);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = Related::state();
        if constexpr (std::is_same_v<Widget, TextBox>) {
            if (!shown().editor()) s.readOnly = true;
        } else {
            s.readOnly = true;
        }
        return s;
    }

    // The text interface: the text as shown, nothing to select.
    QString text(int start, int end) const override {
        const QString all = spoken();
        if (end < 0 || end > all.size()) end = static_cast<int>(all.size());
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(spoken().size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

  private:
    const Widget& shown() const { return *static_cast<const Widget*>(widget()); }
    QString spoken() const { return shown().spokenText(); }

    QString name() const {
        if (!shown().accessibleName().isEmpty()) return shown().accessibleName();
        if (labelOf(shown())) return {};  // the caption says it
        if constexpr (std::is_same_v<Widget, Caption>) {
            if (shown().namedByText()) return spoken();
        }
        return {};
    }
};

// An option button or a check box of the mode area. Pressing or toggling it from a screen reader
// is a click, which asks the game, so the tick on screen is always the game's.
class Choice final : public QAccessibleWidget {
  public:
    Choice(TickBox* box, QAccessible::Role role) : QAccessibleWidget(box, role) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return box().accessibleName().isEmpty() ? box().text() : box().accessibleName();
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = box().isChecked();
        return s;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction() || action == toggleAction()) {
            box().click();  // does nothing while the box is disabled
            return;
        }
        QAccessibleWidget::doAction(action);
    }

  private:
    TickBox& box() const { return *static_cast<TickBox*>(widget()); }
};

QAccessibleInterface* accessibleControl(const QString& className, QObject* object) {
    const auto is = [&](const QMetaObject& meta) {
        return className == QLatin1String(meta.className());
    };
    if (is(Caption::staticMetaObject))
        return new ShownText<Caption>(static_cast<Caption*>(object), QAccessible::StaticText);
    if (is(TextBox::staticMetaObject))
        return new ShownText<TextBox>(static_cast<TextBox*>(object), QAccessible::EditableText);
    if (is(TickBox::staticMetaObject)) {
        auto* box = static_cast<TickBox*>(object);
        return new Choice(box, box->kind() == TickBox::Kind::Option ? QAccessible::RadioButton
                                                                    : QAccessible::CheckBox);
    }
    if (is(MainWindow::staticMetaObject))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (is(TitledFrame::staticMetaObject))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    if (is(Panel::staticMetaObject))
        return new Related(static_cast<QWidget*>(object), QAccessible::Grouping);
    return nullptr;
}

}  // namespace

void installAccessibleControls() {
    QAccessible::installFactory(accessibleControl);
}

}  // namespace ks::ui
