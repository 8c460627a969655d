#pragma once

#include <Qt>

namespace ks::ui {

// Whether the program runs as a Wayland client. The compositor then places every top-level
// window itself and hands the keyboard to each newly shown one; a program can neither move its
// windows nor give the keyboard back to another of its windows.
bool onWayland();

// A small window of the game as a popup of the main window, as it is made on Wayland: the
// compositor places a popup where the program says, relative to its owner, and a popup without
// a grab never takes the keyboard.
inline constexpr Qt::WindowFlags kWaylandPopup = Qt::ToolTip | Qt::FramelessWindowHint;

}  // namespace ks::ui
