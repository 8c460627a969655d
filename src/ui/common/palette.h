#pragma once

#include <QColor>

#include "game/color_role.h"

namespace ks::ui {

// The one place where a colour role becomes a real colour.
QColor color(ColorRole role);

}  // namespace ks::ui
