#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace ks::ui {

// Tells a screen reader that the text a widget shows changed from `before` to `after`, unless
// readers are kept quiet (see ReaderUpdates::setQuiet()). Qt drops the event at once while no
// assistive technology listens.
void tellReaderTextChanged(QWidget& widget, const QString& before, const QString& after);

// The label that names a widget, the QLabel whose buddy it is: beside it, or inside it for a
// box named by its title. Null when there is none.
QLabel* captionOf(const QWidget& widget);

// Tells a screen reader that the name of a value named with its caption ("Wochen: 52") changed,
// unless nobody listens or readers are kept quiet.
void tellCaptionedNameChanged(QWidget& value);

}  // namespace ks::ui
