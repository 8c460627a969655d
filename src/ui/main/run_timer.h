#pragma once

#include <QObject>

#include "modes/run_pace.h"

class QTimer;

namespace ks::ui {

class GameView;

// Timer1, the clock of the automatic run: a QTimer that runs while the game says so and asks the
// run's timetable how long to wait after each tick.
class RunTimer final : public QObject {
    Q_OBJECT

  public:
    RunTimer(GameView& view, QObject* parent);

  private:
    GameView& view_;
    QTimer* timer_;
    modes::SteadyClock clock_;
    modes::RunPace pace_{clock_};
};

}  // namespace ks::ui
