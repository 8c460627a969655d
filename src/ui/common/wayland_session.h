#pragma once

namespace ks::ui {

// Whether the program runs as a Wayland client. The compositor then places every top-level
// window itself and hands the keyboard to each newly shown one; a program can neither move its
// windows nor give the keyboard back to another of its windows.
bool onWayland();

}  // namespace ks::ui
