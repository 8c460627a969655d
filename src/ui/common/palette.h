#pragma once

#include <QColor>

class QPalette;
class QWidget;

#include "game/color_role.h"

namespace ks::ui {

// The one place where a colour role becomes a real colour.
QColor color(ColorRole role);

// The standard Windows scheme in every role and colour group: button face silver, 3-D light
// white, shadow grey, dark shadow black, window white, window text black, highlight navy. Set for
// the whole program at start, so that no desktop theme, light or dark, changes a pixel.
QPalette classicPalette();

// The caption bar of the program's own dialog frames, active and inactive.
struct CaptionColours {
    QColor bar;
    QColor text;
};
CaptionColours captionColours(bool active);

// Fills the widget's own background with the colour of the role; texts on it that take their
// colour from the palette are in the window text colour.
void fillBackground(QWidget& widget, ColorRole role);

}  // namespace ks::ui
