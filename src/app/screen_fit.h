#pragma once

#include <QSize>
#include <QSizeF>

namespace ks::ui {

// The factor (at most 1) by which every window of the game shrinks so that each, with the window
// manager's frame, fits an available area of this many device pixels, when one logical pixel
// (15 twips) is devicePixelRatio of them; never below one device pixel to a logical one.
double shrinkFactor(QSizeF availableDevicePixels, double devicePixelRatio);

// The device pixels the main window needs at this ratio.
QSize mainWindowNeed(double devicePixelRatio);

// Before the application object exists: measures the primary screen's available area at the
// scale and font setting in force and, where the game would not fit, sets QT_SCALE_FACTOR (times
// the user's own) so that Qt draws every window smaller, sharp and with clicks in place.
void fitToScreen(int argc, char** argv);

}  // namespace ks::ui
