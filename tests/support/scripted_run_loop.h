#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/xoshiro_random.h"
#include "game/game.h"
#include "modes/run_pace.h"
#include "support/recording_host.h"
#include "support/scripted_random.h"

namespace ks::testing {

using namespace std::chrono_literals;
using Nanos = std::chrono::nanoseconds;

// A monotonic clock that moves only when the test moves it.
class ScriptedMonotonicClock final : public modes::MonotonicClock {
  public:
    Nanos now() const override { return now_; }
    void advance(Nanos by) { now_ += by; }

  private:
    Nanos now_ = 1s;
};

// The game with a full ticket in "Auto", driven the way the main window drives it, on an event
// loop that behaves like the real one where pacing is concerned: each pass first hands out the
// paint of the last draw and the clicks that have arrived, then fires the timer if it is due (once
// at most); with nothing to do it sleeps until the timer is due, rounded up to whole milliseconds,
// and wakes a little late. Draws cost the time drawCost says. The trail records what happened in
// order: 'D' a draw, 'P' a paint, 'C' a click.
class ScriptedRunLoop {
  public:
    ScriptedRunLoop() {
        game.splashStart();
        for (int k = 0; k < 72; ++k) game.pressKey(k % 49 + 1);
        game.chooseAuto();
        syncTimer();
    }

    // A click (or any command of the user) that arrives at the given time after now.
    void clickAt(Nanos after, std::function<void(Game&)> command) {
        clicks.push_back({clock.now() + after, std::move(command)});
    }
    void start() {
        startedAt = clock.now();
        game.click(id::StartButton);
        syncTimer();
    }
    // Runs passes until the run has halted and its last paint is done, or the clock passes the
    // limit.
    void runUntilHalted(Nanos limit = 10s) {
        const Nanos end = clock.now() + limit;
        while ((timerActive || paintPending || !clicks.empty()) && clock.now() < end) pass();
    }
    void runFor(Nanos span) {
        const Nanos end = clock.now() + span;
        while (clock.now() < end) pass();
    }
    bool running() const { return game.control(id::RunTimer).enabled; }
    std::int64_t weeks() const { return game.state().drawCount; }

    ScriptedMonotonicClock clock;
    modes::RunPace pace{clock};
    RecordingHost host;
    XoshiroRandom random{20261213};
    FixedClock timeOfDay;
    Game game{host, random, timeOfDay};

    std::function<Nanos(int draw)> drawCost = [](int) { return Nanos(300us); };
    Nanos wakeLate = 70us;  // how late the loop wakes from a sleep
    Nanos passCost = 5us;   // one pass of the loop with nothing to hand out

    Nanos startedAt{};
    std::vector<Nanos> drawStarts;  // since startedAt
    std::string trail;
    int passesWithTwoDraws = 0;

  private:
    struct Click {
        Nanos at;
        std::function<void(Game&)> command;
    };

    void pass() {
        int drawsThisPass = 0;
        if (paintPending) {
            trail += 'P';
            paintPending = false;
        }
        while (!clicks.empty() && clicks.front().at <= clock.now()) {
            clicks.front().command(game);
            clicks.pop_front();
            trail += 'C';
            syncTimer();
        }
        if (timerActive && clock.now() >= timerDue) {
            const std::int64_t before = weeks();
            const auto wait = pace.onTimeout([&] {
                const Nanos at = clock.now();
                game.tick();
                if (weeks() == before) return;
                ++drawsThisPass;
                trail += 'D';
                drawStarts.push_back(at - startedAt);
                clock.advance(drawCost(static_cast<int>(drawStarts.size())));
                paintPending = true;
            });
            syncTimer();
            if (timerActive) timerDue = clock.now() + wait;
        }
        if (drawsThisPass > 1) ++passesWithTwoDraws;
        clock.advance(passCost);
        if (paintPending || !timerActive || clock.now() >= timerDue) return;
        // Nothing to hand out: sleep in whole milliseconds, or until a click arrives.
        const auto sleep = std::chrono::ceil<std::chrono::milliseconds>(timerDue - clock.now());
        Nanos wake = clock.now() + sleep + wakeLate;
        if (!clicks.empty() && clicks.front().at < wake)
            wake = std::max(clicks.front().at, clock.now());
        clock.advance(wake - clock.now());
    }
    // What the main window does when the game switches Timer1.
    void syncTimer() {
        const bool on = game.control(id::RunTimer).enabled;
        if (!on) {
            timerActive = false;
        } else if (!timerActive) {
            pace.start();
            timerActive = true;
            timerDue = clock.now() + pace.timerInterval();
        }
    }

    std::deque<Click> clicks;
    bool timerActive = false;
    bool paintPending = false;
    Nanos timerDue{};
};

}  // namespace ks::testing
