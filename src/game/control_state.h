#pragma once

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
};

}  // namespace ks
