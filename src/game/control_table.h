#pragma once

#include <string>

#include "game/control_id.h"
#include "game/control_state.h"

namespace ks {

// What every control is, looked up in one table (control_table.cpp) that has a row for each
// control and each array of controls; a control without its row does not compile.

// The objectName of the widget, within its window (txtlotto(5), Command7, Label43(11), Form3 ...).
std::string objectName(Id control);

// The German name a screen reader speaks for a control, e.g. "Zahl 7" for a key or
// "Reihe 3, Feld 2" for a ticket cell. Empty where a caption on screen says it all (the command
// buttons, the draw boxes in their titled frames, the values beside their captions and the panels
// under their titles) or where there is nothing to speak (lines, timers).
std::string accessibleName(Id control);

// Whether the user may type into the control (draw boxes, settings fields, Text8, statistics).
bool isEditable(Id control);

// The control as the game starts.
ControlState initialState(Id control);

}  // namespace ks
