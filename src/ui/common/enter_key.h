#pragma once

#include <QAbstractButton>
#include <QKeyEvent>

namespace ks::ui {

// Return and Enter press a focused button just as the space bar does, so the keypad can be played
// from the number block of the keyboard. True when the key was taken.
inline bool pressOnEnter(QAbstractButton& button, const QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    if (!enter || event.modifiers() & ~Qt::KeypadModifier) return false;
    if (!event.isAutoRepeat()) button.click();
    return true;
}

}  // namespace ks::ui
