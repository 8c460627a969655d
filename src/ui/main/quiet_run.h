#pragma once

class QWidget;

namespace ks::ui {

class GameView;

// Keeps the window's texts from telling a screen reader of each change while an automatic run
// goes: the run's end is announced, and every figure stays readable on demand.
void keepQuietWhileRunning(GameView& view, QWidget& window);

}  // namespace ks::ui
