#pragma once

class QWidget;

namespace ks::ui {

class GameView;

// Keeps screen readers quiet (ReaderUpdates::setQuiet()) while an automatic run goes: the run's
// end is announced, and every figure stays readable on demand.
void keepQuietWhileRunning(GameView& view, QWidget& window);

}  // namespace ks::ui
