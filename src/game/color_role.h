#pragma once

#include <cstdint>

namespace ks {

// Colours are named by what they stand for; the widgets map each role to a real colour in one
// place (ui/common/palette).
enum class ColorRole : std::uint8_t {
    Desktop,           // the classic desktop teal behind the main window
    WindowBackground,  // plain window and text-box background
    WindowFrame,       // frames, row labels and row lines at rest
    WindowText,        // ordinary text and undecorated lines
    ButtonText,
    LightYellow,  // button faces and the settings and statistics panels
    Cyan,
    Yellow,
    Red,
    Magenta,
    Black,
};

}  // namespace ks
