/*
 * Builds the window's widgets from layout descriptions and ties each one to the game through
 * GameView::bind. A bound callback receives the property that changed, reads the control's current
 * state from the game and sets the widget to match. Clicks and edits go the other way, as calls
 * into the game made inside view.run(). The callbacks hold the game, the view and the widgets by
 * reference or pointer. relateCaptions must run after the captions and controls it names have been
 * built.
 */
#include "ui/main/controls.h"

#include "ui/common/control_names.h"
#include "ui/common/game_view.h"
#include "ui/common/palette.h"

namespace ks::ui {

namespace {

// For layout items that are not controls of the game: the object name comes straight from the
// layout.
template <typename Widget>
Widget* placed(Widget* widget, const QString& name, const QRect& place) {
    widget->setObjectName(name);
    widget->setGeometry(place);
    return widget;
}

// A control of the game: its object name, its place and the name a screen reader speaks.
template <typename Widget>
Widget* placed(Widget* widget, Id id, const QRect& place) {
    nameAfter(*widget, id);
    widget->setGeometry(place);
    return widget;
}

}  // namespace

Caption* addLabel(QWidget& parent, const layout::Label& label, ColorRole fore, ColorRole back) {
    auto* caption =
        new Caption(&parent, qstr(label.caption), label.align, color(fore), color(back));
    caption->setFont(layout::qfont(label.font));
    return placed(caption, qstr(label.name), pixels(label.box));
}

Caption* addGameLabel(QWidget& parent, GameView& view, Id id, const TwipsBox& box,
                      const layout::Font& font, Qt::Alignment alignment, bool gameColours,
                      ColorRole fore, ColorRole back) {
    // Starts with no text; it shows only what the Text property brings.
    auto* caption = new Caption(&parent, QString(), alignment, color(fore), color(back));
    caption->setFont(layout::qfont(font));
    placed(caption, id, pixels(box));
    const Game& game = view.game();
    // Text and colours are handed on each time; showText and setColours ignore values already
    // shown, and properties other than these are ignored.
    view.bind(id, [caption, &game, id, gameColours](Prop p) {
        const ControlState& s = game.control(id);
        switch (p) {
            case Prop::Text:
                caption->showText(s.text);
                break;
            case Prop::Fore:
            case Prop::Back:
                // Without gameColours the colours given at creation stay, whatever the game sets.
                if (gameColours) caption->setColours(color(s.fore), color(s.back));
                break;
            case Prop::Visible:
                caption->setVisible(s.visible);
                break;
            default:
                break;
        }
    });
    return caption;
}

LineWidget* addLine(QWidget& parent, const layout::Line& line) {
    auto* widget = new LineWidget(&parent, color(line.colour));
    widget->setGeometry(pixels(line));
    return widget;
}

LineWidget* addGameLine(QWidget& parent, GameView& view, Id id, const layout::Line& line) {
    LineWidget* widget = addLine(parent, line);
    // Only the object name is set, not through nameAfter as the placed controls are.
    widget->setObjectName(nameOf(id));
    const Game& game = view.game();
    view.bind(id, [widget, &game, id](Prop p) {
        // A line follows only its fore colour; every other property is ignored.
        if (p == Prop::Fore) widget->setColour(color(game.control(id).fore));
    });
    return widget;
}

TextBox* addTextBox(QWidget& parent, GameView& view, Id id, const TwipsBox& box,
                    const layout::Font& font, Qt::Alignment alignment) {
    auto* textBox = new TextBox(&parent, alignment);
    textBox->setFont(layout::qfont(font));
    placed(textBox, id, pixels(box));
    // A box whose id is not editable gets no handler, so nothing typed in it reaches the game.
    if (isEditable(id)) {
        textBox->makeEditable([&view, id](const std::string& text) {
            view.run([&] { view.game().editText(id, text); });
        });
    }
    const Game& game = view.game();
    view.bind(id, [textBox, &game, id](Prop p) {
        const ControlState& s = game.control(id);
        switch (p) {
            case Prop::Text:
                textBox->showText(s.text);
                break;
            case Prop::Fore:
            case Prop::Back:
                // Unlike a game label, a text box always takes the game's colours.
                textBox->setColours(color(s.fore), color(s.back));
                break;
            case Prop::Visible:
                textBox->setVisible(s.visible);
                break;
            default:
                break;
        }
    });
    return textBox;
}

FaceButton* addButton(QWidget& parent, GameView& view, const layout::Button& button) {
    return addButton(parent, view, button.id, qstr(button.caption), button.box, button.font,
                     button.face);
}

FaceButton* addButton(QWidget& parent, GameView& view, Id id, const QString& caption,
                      const TwipsBox& box, const layout::Font& font, ColorRole face) {
    auto* widget = new FaceButton(&parent, caption, color(face));
    widget->setFont(layout::qfont(font));
    placed(widget, id, pixels(box));
    // The button is the connection's context object, so the lambda is dropped with the button.
    QObject::connect(widget, &QAbstractButton::clicked, widget,
                     [&view, id] { view.run([&] { view.game().click(id); }); });
    followShownAndEnabled(view, id, *widget);
    return widget;
}

namespace {

void followTick(GameView& view, Id id, TickBox& box) {
    followShownAndEnabled(view, id, box);
    const Game& game = view.game();
    view.bind(id, [&box, &game, id](Prop p) {
        // setChecked emits no clicked signal, so the game's own change does not come back to it as
        // a click.
        if (p == Prop::Checked) box.setChecked(game.control(id).checked);
    });
}

}  // namespace

TickBox* addOption(QWidget& parent, GameView& view, const layout::Choice& choice) {
    auto* option = new TickBox(&parent, TickBox::Kind::Option, qstr(choice.caption));
    placed(option, choice.id, pixels(choice.box));
    const Id id = choice.id;
    QObject::connect(option, &QAbstractButton::clicked, option,
                     [&view, id] { view.run([&] { view.game().click(id); }); });
    followTick(view, id, *option);
    return option;
}

TickBox* addCheck(QWidget& parent, GameView& view, const layout::Choice& choice,
                  const layout::Font& font) {
    auto* check = new TickBox(&parent, TickBox::Kind::Check, qstr(choice.caption));
    check->setFont(layout::qfont(font));
    placed(check, choice.id, pixels(choice.box));
    // The id must be one of id::Checks, whose index is counted from 0 and dereferenced; the game
    // counts boxes from 1, so index 2 becomes box 3.
    const int box = *id::Checks.indexOf(choice.id) + 1;
    QObject::connect(check, &QAbstractButton::clicked, check,
                     [&view, box] { view.run([&] { view.game().toggleCheck(box); }); });
    followTick(view, choice.id, *check);
    return check;
}

void followShownAndEnabled(GameView& view, Id id, QWidget& widget) {
    const Game& game = view.game();
    view.bind(id, [&widget, &game, id](Prop p) {
        const ControlState& s = game.control(id);
        if (p == Prop::Visible) widget.setVisible(s.visible);
        if (p == Prop::Enabled) widget.setEnabled(s.enabled);
    });
}

QWidget* addPanel(QWidget& parent, Id id, const TwipsBox& box, ColorRole back) {
    auto* panel = new QWidget(&parent);
    fillBackground(*panel, back);
    return placed(panel, id, pixels(box));
}

void relateCaptions(QWidget& scope, std::span<const layout::CaptionOf> captions) {
    // Both are searched for under the top-level window, so a caption and its control may sit in
    // different panels.
    QWidget& window = *scope.window();
    for (const layout::CaptionOf& pair : captions) {
        auto* caption = window.findChild<Caption*>(QString::fromLatin1(pair.caption));
        auto* control = window.findChild<QWidget*>(nameOf(pair.control));
        // In debug builds a name that matches no built object stops here.
        Q_ASSERT(caption && control);
        caption->setBuddy(control);
    }
}

}  // namespace ks::ui
