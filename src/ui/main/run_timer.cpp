#include "ui/main/run_timer.h"

#include <QTimer>

#include "ui/common/control_names.h"
#include "ui/common/game_view.h"
#include "ui/main/main_window_layout.h"

namespace ks::ui {

// One draw per millisecond slot of the run's timetable. The timer is restarted after every
// timeout with the wait the timetable asks for, so it ticks on the run's clock instead of one
// interval after the tick before. A draw only updates the widgets; the paint they ask for is a
// posted event, and Qt hands posted events (and input) out before it lets a timer that has just
// fired fire again, so every draw is on screen and every click handled before the next draw
// begins.
RunTimer::RunTimer(GameView& view, QObject* parent)
    : QObject(parent), view_(view), timer_(new QTimer(this)) {
    timer_->setObjectName(nameOf(id::RunTimer));
    timer_->setInterval(layout::main_window::kTimerIntervalMs);
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, [this] {
        const auto wait = pace_.onTimeout([this] { view_.run([this] { view_.game().tick(); }); });
        // A draw that ended the run has stopped the timer through the view.
        if (timer_->isActive()) timer_->start(wait);
    });
    // "Enabled" in the game means running.
    const Game& game = view.game();
    view.bind(id::RunTimer, [this, &game](Prop p) {
        if (p != Prop::Enabled) return;
        if (!game.control(id::RunTimer).enabled) {
            timer_->stop();
            timer_->setInterval(layout::main_window::kTimerIntervalMs);
        } else if (!timer_->isActive()) {
            pace_.start();
            timer_->start(pace_.timerInterval());
        }
    });
}

}  // namespace ks::ui
