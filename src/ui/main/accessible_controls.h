#pragma once

namespace ks::ui {

// Lets screen readers read the main window as it is: the self-painted labels and text boxes with
// their names, their current text (text interface and value) and the captions that name them;
// the option buttons as radio buttons and the check boxes whose actions go through the game like
// a click; the window itself as a window; the draw frames and panels as named groups. Buttons
// need nothing of this, Qt reads them on its own.
void installAccessibleControls();

}  // namespace ks::ui
