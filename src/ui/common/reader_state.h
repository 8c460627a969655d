#pragma once

#include <QString>

class QWidget;

namespace ks::ui {

// Sends a screen reader a change of one state of a widget ("visible") that Qt's
// AT-SPI bridge does not send itself, in the form the bridge sends the others, through the
// bridge's own connection to the accessibility bus (a reader matches an event to the program by
// the connection it comes from). Does nothing while no reader listens.
void tellReaderState(QWidget& widget, const QString& state, bool set);

// Tells a screen reader that the widget's role changed, in the same way: the bridge never does,
// and a reader keeps the role it read first. Knows the roles the program switches between (a
// text and a frame without content of its own).
void tellReaderRoleChanged(QWidget& widget);

}  // namespace ks::ui
