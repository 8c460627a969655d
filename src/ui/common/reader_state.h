#pragma once

#include <QString>

class QWidget;

namespace ks::ui {

// Sends a screen reader a change of one state of a widget ("visible", "focusable", ...) that Qt's
// AT-SPI bridge does not send itself, in the form the bridge sends the others, through the
// bridge's own connection to the accessibility bus (a reader matches an event to the program by
// the connection it comes from). Does nothing while no reader listens.
void tellReaderState(QWidget& widget, const QString& state, bool set);

}  // namespace ks::ui
