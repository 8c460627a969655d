#pragma once

#include <string>

#include "game/control_id.h"

namespace ks {

// The German name a screen reader speaks for a control, e.g. "Zahl 7" for a key or
// "Reihe 3, Feld 2" for a ticket cell. Empty where a caption on screen says it all (the command
// buttons, the draw boxes in their titled frames, the values beside their captions and the panels
// under their titles) or where there is nothing to speak (lines, timers).
std::string accessibleName(Id control);

}  // namespace ks
