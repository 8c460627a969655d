#pragma once

#include <QFont>
#include <QMargins>
#include <QSize>
#include <Qt>

class QWidget;

namespace ks::ui {

// The quit question and the win notices draw their own classic dialog frame with a caption bar
// and no buttons, so they look the same under any window manager and without one: window
// managers may ignore the hint to leave out the title bar buttons, and their title font decides
// whether a caption fits. The window manager is asked for no frame at all.
inline constexpr Qt::WindowFlags kSelfFramedDialog = Qt::Dialog | Qt::FramelessWindowHint;

// Frame width on the left, right and bottom, and the caption bar with its frame on top: 25 pixels
// (375 twips) in all from top to bottom, 6 pixels (90 twips) across.
inline constexpr QMargins kDialogFrame{3, 22, 3, 3};

// The caption's font, classic 8.25 pt bold; a caption too long for the bar ends in "…".
QFont dialogCaptionFont();

// Makes the window its inside size plus the frame, and moves its children, placed as if the
// inside were the whole window, into the frame.
void frameInside(QWidget& window, QSize inside);

// Paints frame and caption bar (the window title) of a window set up with frameInside(); the
// caption bar is coloured while the window is active.
void paintDialogFrame(QWidget& window);

}  // namespace ks::ui
