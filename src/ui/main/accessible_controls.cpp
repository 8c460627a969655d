#include "ui/main/accessible_controls.h"

#include <QAccessibleWidget>
#include <QFontInfo>
#include <QLabel>
#include <algorithm>
#include <array>

#include "ui/common/accessible_text.h"
#include "ui/common/control_names.h"
#include "ui/main/announcement.h"
#include "ui/main/caption.h"
#include "ui/main/main_window.h"
#include "ui/main/text_boundaries.h"
#include "ui/main/text_box.h"
#include "ui/main/text_geometry.h"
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

// A widget that shows a text: read through the text interface and as the value, with boundaries
// of its own. What differs by kind of widget (its spoken text, where the text lies, its name) the
// kinds below give.
class ShownText : public Related, public QAccessibleTextInterface {
  public:
    ShownText(QWidget* widget, QAccessible::Role role) : Related(widget, role) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return Related::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Name:
                return widget()->accessibleName().isEmpty() ? nameOfItsOwn(captionOf(*widget()))
                                                            : widget()->accessibleName();
            case QAccessible::Value:
                return spoken().simplified();
            default:
                return Related::text(kind);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = Related::state();
        s.readOnly = readOnly();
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
        return box.isEmpty() ? box : box.translated(widget()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return geometry().offsetAt(widget()->mapFromGlobal(point));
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
        const QFontInfo font(widget()->font());  // the font really used, in points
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

  protected:
    virtual QString spoken() const = 0;
    virtual TextGeometry geometry() const = 0;
    virtual bool readOnly() const = 0;
    // The name when no accessible name is set; `caption` is the label that names the widget.
    virtual QString nameOfItsOwn(const QLabel* caption) const = 0;

  private:
    static QString answer(const TextPiece& piece, int* start, int* end) {
        *start = piece.start;
        *end = piece.end;
        return piece.text;
    }
};

// A caption or a value the game writes, read-only.
class CaptionText final : public ShownText {
  public:
    explicit CaptionText(Caption* caption) : ShownText(caption, QAccessible::StaticText) {}

  protected:
    QString spoken() const override { return caption().spokenText(); }
    TextGeometry geometry() const override {
        return {spoken(), caption().font(), caption().textArea(), caption().alignment()};
    }
    bool readOnly() const override { return true; }
    QString nameOfItsOwn(const QLabel* label) const override {
        // A value names itself with its caption ("Wochen: 52"), so that a reader's review of the
        // screen and its "where am I" read both together.
        if (const auto* named = qobject_cast<const Caption*>(label))
            return named->spokenText() + QStringLiteral(": ") + spoken().simplified();
        if (label) return {};  // a plain label says it
        return caption().namedByText() ? spoken() : QString();
    }

  private:
    const Caption& caption() const { return *static_cast<const Caption*>(widget()); }
};

// A text box, named by its caption or its accessible name; editable where it has an editor.
class TextBoxText final : public ShownText {
  public:
    explicit TextBoxText(TextBox* box) : ShownText(box, QAccessible::EditableText) {}

    // An idle editor keeps the text of its last visit: it is part of the box only while the box
    // is edited, so a reader meets the box's own, current text.
    int childCount() const override { return box().editing() ? ShownText::childCount() : 0; }
    QAccessibleInterface* child(int index) const override {
        return box().editing() ? ShownText::child(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return box().editing() ? ShownText::indexOfChild(child) : -1;
    }

    // A box being edited holds its editor, which a reader presents itself: the box is then
    // only its frame, which Orca passes over instead of saying the field twice.
    QAccessible::Role role() const override {
        return box().editing() ? QAccessible::Client : ShownText::role();
    }

  protected:
    QString spoken() const override { return box().spokenText(); }
    TextGeometry geometry() const override {
        return {spoken(), box().font(), box().textArea(), box().alignment()};
    }
    bool readOnly() const override { return !box().editor(); }
    QString nameOfItsOwn(const QLabel*) const override { return {}; }  // its caption says it

  private:
    const TextBox& box() const { return *static_cast<const TextBox*>(widget()); }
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
    if (is(Caption::staticMetaObject)) return new CaptionText(static_cast<Caption*>(object));
    if (is(TextBox::staticMetaObject)) return new TextBoxText(static_cast<TextBox*>(object));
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
