#pragma once

#include <QDBusMessage>
#include <optional>

class QAccessibleInterface;

namespace ks::ui {

// Qt 6.4's AT-SPI adaptor gives and takes places in Qt's logical pixels, while a reader, a
// magnifier or a mouse review means the screen's own. Where the two differ (a scale factor other
// than 1), the places of objects are answered here and points given are turned back, for the
// calls of the Component interface. Nothing to do at a ratio of 1: no answer, the call unchanged.

// The answer to Component.GetExtents, GetPosition or GetSize in screen pixels; none for any other
// call or at a ratio of 1.
std::optional<QDBusMessage> answerForPlace(const QDBusMessage& call, QAccessibleInterface* face);

// Component.Contains or GetAccessibleAtPoint with its point in logical pixels.
QDBusMessage withLogicalPoint(QDBusMessage call, QAccessibleInterface* face);

}  // namespace ks::ui
