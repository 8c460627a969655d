#include "ui/main/accessible_controls.h"

#include <QAccessibleWidget>
#include <QFontInfo>
#include <QLabel>
#include <algorithm>
#include <array>

#include "ui/common/accessible_text.h"
#include "ui/common/control_names.h"
#include "ui/common/text_boundaries.h"
#include "ui/common/text_geometry.h"
#include "ui/main/announcement.h"
#include "ui/main/caption.h"
#include "ui/main/main_window.h"
#include "ui/main/text_box.h"
#include "ui/main/tick_box.h"
#include "ui/main/titled_frame.h"

namespace ks::ui {

namespace {

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// A widget with captions around it: its own accessible name, or none when a caption names it.
// Qt relates a widget to the buddy labels beside it; this adds the title inside a panel that
// names it and, for a caption, the control it names.
class Related : public QAccessibleWidget {
  public:
    Related(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    Relations relations(QAccessible::Relation match) const override {
        Relations relations = QAccessibleWidget::relations(match);
        const auto add = [&](QWidget* other, QAccessible::Relation relation) {
            if (!other || !(match & relation)) return;
            if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(other))
                relations.append({face, relation});
        };
        if (QLabel* title = captionOf(*widget()); title && title->parentWidget() == widget())
            add(title, QAccessible::Label);
        if (const auto* caption = qobject_cast<const QLabel*>(widget()))
            add(caption->buddy(), QAccessible::Labelled);
        return relations;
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

    // An idle editor keeps the text of its last visit: it is part of the box only while the box
    // is edited, so a reader meets the box's own, current text.
    int childCount() const override { return hidesEditor() ? 0 : Related::childCount(); }
    QAccessibleInterface* child(int index) const override {
        return hidesEditor() ? nullptr : Related::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return hidesEditor() ? -1 : Related::indexOfChild(child);
    }

    // A box being edited holds its editor, which a reader presents itself: the box is then
    // only its frame, which Orca passes over instead of saying the field twice.
    QAccessible::Role role() const override {
        if constexpr (std::is_same_v<Widget, TextBox>) {
            if (shown().editing()) return QAccessible::Client;
        }
        return Related::role();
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
        start = std::clamp(start, 0, end);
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
    QRect characterRect(int offset) const override {
        const QRect box = geometry().characterRect(offset);
        return box.isEmpty() ? box : box.translated(shown().mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return geometry().offsetAt(shown().mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    // One run over the whole text in the widget's font, so a reader takes the text as one piece.
    QString attributes(int offset, int* start, int* end) const override {
        const int length = characterCount();
        if (offset < 0 || offset > length) {
            *start = *end = -1;
            return {};
        }
        *start = 0;
        *end = length;
        const QFontInfo font(shown().font());  // the font really used, in points
        return QStringLiteral("font-family:\"%1\";font-size:%2pt;font-weight:%3;")
            .arg(font.family())
            .arg(font.pointSizeF())
            .arg(font.bold() ? 700 : 400);
    }

    // Qt's own answers to these loop forever at the end of some texts.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        return answer(textAt(spoken(), boundary, offset), start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        return answer(textBefore(spoken(), boundary, offset), start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        return answer(textAfter(spoken(), boundary, offset), start, end);
    }

  private:
    const Widget& shown() const { return *static_cast<const Widget*>(widget()); }
    bool hidesEditor() const {
        if constexpr (std::is_same_v<Widget, TextBox>) {
            return !shown().editing();
        } else {
            return false;
        }
    }
    QString spoken() const { return shown().spokenText(); }
    TextGeometry geometry() const {
        return {spoken(), shown().font(), shown().textArea(), shown().alignment()};
    }
    static QString answer(const TextPiece& piece, int* start, int* end) {
        *start = piece.start;
        *end = piece.end;
        return piece.text;
    }

    QString name() const {
        if (!shown().accessibleName().isEmpty()) return shown().accessibleName();
        if (QLabel* label = captionOf(shown())) {
            // A value names itself with its caption ("Wochen: 52"), so that a reader's review
            // of the screen and its "where am I" read both together.
            if constexpr (std::is_same_v<Widget, Caption>) {
                if (const auto* caption = qobject_cast<const Caption*>(label))
                    return caption->spokenText() + QStringLiteral(": ") + spoken().simplified();
            }
            return {};  // the caption says it
        }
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

    // The box's key, which a reader says with it.
    QStringList keyBindingsForAction(const QString& action) const override {
        if ((action != pressAction() && action != toggleAction()) || box().shortcut().isEmpty())
            return QAccessibleWidget::keyBindingsForAction(action);
        return {box().shortcut().toString(QKeySequence::NativeText)};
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

// The three panels of the main window, plain boxes that a screen reader sees as groups, named by
// their accessible name or by the title on them.
bool isPanel(const QObject& object) {
    const QString name = object.objectName();
    return std::ranges::any_of(std::array{id::SettingsPanel, id::TicketPanel, id::StatisticsPanel},
                               [&](Id panel) { return name == nameOf(panel); });
}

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
    if (className == QLatin1String("QWidget") &&
        object->objectName() == QLatin1String("Notification"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    if (is(MainWindow::staticMetaObject))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (is(TitledFrame::staticMetaObject))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    if (className == QLatin1String("QWidget") && isPanel(*object))
        return new Related(static_cast<QWidget*>(object), QAccessible::Grouping);
    return nullptr;
}

}  // namespace

void installAccessibleControls() {
    QAccessible::installFactory(accessibleControl);
}

}  // namespace ks::ui
