#pragma once

#include <QColor>

class QWidget;

#include "game/color_role.h"

namespace ks::ui {

// The one place where a colour role becomes a real colour.
QColor color(ColorRole role);

// Fills the widget's own background with the colour of the role; texts on it that take their
// colour from the palette are in the window text colour.
void fillBackground(QWidget& widget, ColorRole role);

}  // namespace ks::ui
