#pragma once

#include <QString>
#include <QWidget>
#include <span>

#include "game/control_id.h"
#include "ui/common/face_button.h"
#include "ui/main/caption.h"
#include "ui/main/line_widget.h"
#include "ui/main/place.h"
#include "ui/main/text_box.h"
#include "ui/main/tick_box.h"

namespace ks::ui {

class GameView;

// Makers of the window's controls: each makes one control with its name, place and look, and
// ties it to the game where the game keeps its state. The controls must live as long as the view
// runs commands.

// A label with a fixed caption.
Caption* addLabel(QWidget& parent, const layout::Label& label, ColorRole fore, ColorRole back);

// A label whose caption the game writes. Its colours come from the game when gameColours is set,
// otherwise they are the given ones.
Caption* addGameLabel(QWidget& parent, GameView& view, Id id, const TwipsBox& box,
                      const layout::Font& font, Qt::Alignment alignment, bool gameColours,
                      ColorRole fore = ColorRole::WindowText,
                      ColorRole back = ColorRole::WindowBackground);

// A line in a fixed colour.
LineWidget* addLine(QWidget& parent, const layout::Line& line);
// A line whose colour the game sets (its fore colour).
LineWidget* addGameLine(QWidget& parent, GameView& view, Id id, const layout::Line& line);

// A text box whose text and colours the game keeps; one the user may edit hands every edit to it.
TextBox* addTextBox(QWidget& parent, GameView& view, Id id, const TwipsBox& box,
                    const layout::Font& font, Qt::Alignment alignment);

// A command button whose click goes to the game, shown and enabled as the game says.
FaceButton* addButton(QWidget& parent, GameView& view, const layout::Button& button);
FaceButton* addButton(QWidget& parent, GameView& view, Id id, const QString& caption,
                      const TwipsBox& box, const layout::Font& font, ColorRole face);

// The option buttons and check boxes of the mode area, ticked as the game says.
TickBox* addOption(QWidget& parent, GameView& view, const layout::Choice& choice);
TickBox* addCheck(QWidget& parent, GameView& view, const layout::Choice& choice,
                  const layout::Font& font);

// Keeps a widget shown and enabled as the game says.
void followShownAndEnabled(GameView& view, Id id, QWidget& widget);

// A plain panel of the game in a background colour.
QWidget* addPanel(QWidget& parent, Id id, const TwipsBox& box, ColorRole back);

// Makes each caption the buddy label of the control it names (both found by name in the scope's
// window), which a screen reader then names by it.
void relateCaptions(QWidget& scope, std::span<const layout::CaptionOf> captions);

}  // namespace ks::ui
