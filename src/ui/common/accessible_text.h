#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace ks::ui {

// Tells a screen reader that the text a widget shows changed from `before` to `after`. Qt drops
// the event at once while no assistive technology listens.
void announceTextChange(QWidget& widget, const QString& before, const QString& after);

// While a window is quiet its widgets tell no text changes: an automatic run rewrites dozens of
// texts a thousand times a second, which would flood a screen reader (Orca drops what is not
// focused once more than 100 events wait) and slow the run down. The texts stay readable.
void setTextChangesQuiet(QWidget& window, bool quiet);
bool textChangesQuiet(const QWidget& widget);

// The label that names a widget, the QLabel whose buddy it is: beside it, or inside it for a
// box named by its title. Null when there is none.
QLabel* captionOf(const QWidget& widget);

// Tells a screen reader that the name of a value named with its caption ("Wochen: 52") changed,
// unless nobody listens or the window is quiet.
void tellCaptionedNameChanged(QWidget& value);

}  // namespace ks::ui
