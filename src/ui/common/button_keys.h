#pragma once

#include <QAbstractButton>
#include <QKeyEvent>
#include <QShortcutEvent>

namespace ks::ui {

// Return and Enter press a focused button just as the space bar does, so the keypad can be played
// from the number block of the keyboard. True when the key was taken.
inline bool pressOnEnter(QAbstractButton& button, const QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    if (!enter || event.modifiers() & ~Qt::KeypadModifier) return false;
    if (!event.isAutoRepeat()) button.click();
    return true;
}

// Qt answers a button's own key with an animated click whose clicked() follows 100 ms later; the
// game's keys act at once, as a mouse click does, so a screen reader hears their outcome sooner.
// True when the event was the button's key.
inline bool clickOnShortcut(QAbstractButton& button, const QEvent& event) {
    if (event.type() != QEvent::Shortcut) return false;
    if (static_cast<const QShortcutEvent&>(event).isAmbiguous()) return false;
    button.click();
    return true;
}

}  // namespace ks::ui
