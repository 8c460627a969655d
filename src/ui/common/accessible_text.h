#pragma once

#include <QString>

class QWidget;

namespace ks::ui {

// Tells a screen reader that the text a widget shows changed from `before` to `after`. Qt drops
// the event at once while no assistive technology listens.
void announceTextChange(QWidget& widget, const QString& before, const QString& after);

// Tells a screen reader that the name of a widget changed (for names that hold a value), unless
// the window is quiet.
void tellNameChanged(QWidget& widget);

// While a window is quiet its widgets tell no text changes: an automatic run rewrites dozens of
// texts a thousand times a second, which would flood a screen reader (Orca drops what is not
// focused once more than 100 events wait) and slow the run down. The texts stay readable.
void setTextChangesQuiet(QWidget& window, bool quiet);
bool textChangesQuiet(const QWidget& widget);

// Ties a caption to the control it names, so that a screen reader names the control by the
// caption beside it instead of both carrying the same name.
void relateLabel(QWidget& label, QWidget& control);
// The caption of a control, or the control a caption names; null when there is none.
QWidget* labelOf(const QWidget& control);
QWidget* controlNamedBy(const QWidget& label);

}  // namespace ks::ui
