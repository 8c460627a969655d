#pragma once

#include <chrono>

namespace ks::modes {

// A clock that only moves forward, for pacing; the time of day may jump.
class MonotonicClock {
  public:
    virtual ~MonotonicClock() = default;
    virtual std::chrono::nanoseconds now() const = 0;
};

class SteadyClock final : public MonotonicClock {
  public:
    std::chrono::nanoseconds now() const override;
};

// The timetable of an automatic run: tick k is due k slots after "Start", measured on the clock
// of the run rather than from the tick before, so a tick that came late is made up by a shorter
// wait before the next one. Whoever drives the timer asks due() when it fires, calls beginTick()
// right before the draw, and then waits timerInterval() before it asks again.
class RunPace {
  public:
    using Duration = std::chrono::nanoseconds;

    struct Settings {
        Duration slot = std::chrono::milliseconds(1);
        // Further behind than this, the run has stalled (the machine was busy elsewhere, the
        // process was stopped): the schedule starts afresh instead of racing to catch up. Longer
        // than the late wake-ups of a busy two-core machine (20 to 30 ms), which are made up;
        // short enough that a catch-up, at a draw every 0.3 to 0.5 ms, is over within about
        // fifty milliseconds.
        Duration stallLimit = std::chrono::milliseconds(50);
        // The event loop sleeps in whole milliseconds and wakes a little late. A remainder of
        // the slot this short is waited out by looking again on every pass of the loop, which
        // costs a few microseconds a look; a longer one by sleeping a whole millisecond, the
        // tick then coming late and being made up by the next. Looking through the whole
        // remainder would start every draw on time but doubles the run's CPU time.
        Duration pollWindow = std::chrono::microseconds(300);
    };

    explicit RunPace(const MonotonicClock& clock) : RunPace(clock, Settings{}) {}
    RunPace(const MonotonicClock& clock, Settings settings);

    // "Start": a new schedule whose first tick is due one slot from now.
    void start();
    // Whether the next tick's slot has begun.
    bool due() const { return clock_->now() >= next_; }
    // A tick begins: the one after it is due one slot later, or one slot from now when the run
    // has fallen more than the stall limit behind.
    void beginTick();
    // How long the timer should wait before it looks again: whole milliseconds up to the next
    // slot, 0 (the next pass of the event loop) when the tick is due or nearly so.
    std::chrono::milliseconds timerInterval() const;

    // One timeout of the run's timer: the tick runs only when its slot has come, so a timer
    // that woke early just looks again. Returns how long the timer waits from now.
    template <typename Tick>
    std::chrono::milliseconds onTimeout(Tick&& tick) {
        if (due()) {
            beginTick();
            tick();
        }
        return timerInterval();
    }

  private:
    const MonotonicClock* clock_;  // never null
    Settings settings_;
    Duration next_{};
};

}  // namespace ks::modes
