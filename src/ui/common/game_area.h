#pragma once

#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace ks::ui {

// Every window of the game stands where the game is: on the main window's screen, at places
// measured from the main window's own area. Windows ask anew each time they open, so they follow
// the main window to another monitor.

// The main window's screen (the primary screen until it has been placed anywhere else).
QScreen& gameScreen(const QWidget& mainWindow);

// What the game's places are measured from: the main window's own geometry while it is shown,
// else the available area of its screen. Never its frameGeometry(): on X11 that can still be a
// stale 0,0 1x1 until the window manager has told the frame.
QRect gameArea(const QWidget& mainWindow);

// The available area of the game's screen, which every window is kept inside.
QRect gameBounds(const QWidget& mainWindow);

// The box moved the least so that it lies inside the area; where it is larger than the area, the
// least so that its top-left corner lies inside.
QRect keptInside(QRect box, const QRect& area);

// Room for a window manager's title bar and border around a window, as openbox and metacity draw
// them, where a size must be judged before the window is shown.
inline constexpr QSize kWindowManagerFrame{8, 40};

// A window's outer size, its window manager's frame included once that is known.
QSize outerSize(const QWidget& window);

}  // namespace ks::ui
