#pragma once

namespace ks::ui {

// Lets screen readers read the window's self-painted labels and text boxes: their name, their
// current text as the value, and whether the user may edit them. Buttons need nothing of this,
// Qt reads them on its own.
void installAccessibleControls();

}  // namespace ks::ui
