#pragma once

#include <cstdint>
#include <string>

#include "game/color_role.h"

namespace ks {

// What the game keeps of one control: everything a widget shows of it.
struct ControlState {
    std::string text;
    ColorRole fore = ColorRole::WindowText;
    ColorRole back = ColorRole::WindowBackground;
    bool enabled = true;
    bool visible = true;
    bool checked = false;

    // The number whose text form the control shows, when a number writer wrote it, so that a
    // draw can skip formatting a value that is already on screen.
    enum class Shown : std::uint8_t { Nothing, Whole, Amount, Number };
    Shown shownKind = Shown::Nothing;
    std::uint64_t shownBits = 0;
};

}  // namespace ks
