#pragma once

#include <QString>

class QWidget;

namespace ks::ui {

// Tells a screen reader that the text a widget shows changed from `before` to `after`. Qt drops
// the event at once while no assistive technology listens.
void announceTextChange(QWidget& widget, const QString& before, const QString& after);

// Ties a caption to the control it names, so that a screen reader names the control by the
// caption beside it instead of both carrying the same name.
void relateLabel(QWidget& label, QWidget& control);
// The caption of a control, or the control a caption names; null when there is none.
QWidget* labelOf(const QWidget& control);
QWidget* controlNamedBy(const QWidget& label);

}  // namespace ks::ui
