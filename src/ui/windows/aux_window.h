#pragma once

#include "ui/common/window_showing.h"

#include <QString>
#include <QWidget>
#include <functional>

#include "game/color_role.h"
#include "game/control_id.h"
#include "ui/common/control_names.h"
#include "ui/common/twips.h"

class QCloseEvent;
class QFont;
class QLabel;

namespace ks::ui {

class FaceButton;
class GameView;

// How a window of the game comes up when the game shows it. InFrontPaced follows the game at
// most 25 times a second while an automatic run goes (the win notices).
enum class Showing { Maximised, InFront, InFrontPaced };

// Keeps a window shown and hidden as the game says, on the main window's screen. A window not
// maximised is placed by `place` each time before it opens, so it comes up where the game is now;
// `opened` runs each time it has come up.
void followShown(GameView& view, Id window, QWidget& widget, Showing how, const QWidget& mainWindow,
                 std::function<void()> place, std::function<void()> opened = {});

// Base of the splash, manual and notice windows: a top-level window of its own (no parent, so
// that disabling the main window leaves it alone), shown and hidden as the game says, on the
// main window's screen. The window manager's close never just hides it: the game
// decides (the manual closes as "Alles klar", the splash as "Start", a notice stays).
class AuxWindow : public QWidget {
    Q_OBJECT

  public:
    AuxWindow(GameView& view, Id window, Qt::WindowFlags flags, Showing how,
              const QWidget& mainWindow, std::function<void()> place = {});

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    GameView& view_;
    Id window_;
};

// Makes the window transient for its owner, so that window managers keep it above the owner,
// iconify and restore it with the owner and give it no taskbar entry of its own. Creates both
// native windows if they are not there yet.
void keepAbove(QWidget& window, QWidget& owner);

// Puts the window's top-left corner, its frame included, at the place's left and top, in twips
// from the top-left corner of the game's area (game_area.h), kept inside its screen's available
// area.
void placeInGame(QWidget& window, const QWidget& mainWindow, TwipsBox place);

// Puts the window's top-left corner, its frame included, at the point, kept inside the available
// area of the game's screen.
void placeInGame(QWidget& window, const QWidget& mainWindow, QPoint topLeft);

// The command buttons of these windows all look alike: the program's classic raised button with a
// cyan face, 9.75 pt bold.
FaceButton* cyanButton(QWidget& parent, const char* name, const QString& text, TwipsBox place,
                       std::function<void()> onClick);

// A label sharing its parent's background.
QLabel* plainLabel(QWidget& parent, const QString& text, const QFont& font, TwipsBox place,
                   Qt::Alignment alignment, bool wrap);

}  // namespace ks::ui
