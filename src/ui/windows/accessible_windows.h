#pragma once

namespace ks::ui {

// Gives the windows besides the main window their roles for screen readers: the splash and the
// manual and "Auswertung" are windows, a win notice is an alert. (The quit question is a dialog by
// its class.)
void installAccessibleWindows();

}  // namespace ks::ui
