#include <gtest/gtest.h>

#include "modes/run_pace.h"
#include "support/scripted_run_loop.h"

namespace ks::testing {
namespace {

// The answers of the timetable alone, with a slot of 5 ms so that waits of several whole
// milliseconds occur.
TEST(RunPace, WaitsWholeMillisecondsThenLooksOnEveryPassNearTheSlot) {
    struct Case {
        Nanos elapsed;  // since "Start"
        long long interval;
    };
    const Case cases[] = {
        {0us, 5},    {500us, 4},  {999us, 4},  {1000us, 4}, {1001us, 3},
        {3999us, 1}, {4001us, 1},  // 999 us left: sleep a whole millisecond and come a little late
        {4699us, 1}, {4700us, 0}, {4900us, 0}, {5000us, 0}, {7000us, 0},
    };
    for (const Case& c : cases) {
        ScriptedMonotonicClock clock;
        modes::RunPace pace(clock, {.slot = 5ms});
        pace.start();
        clock.advance(c.elapsed);
        EXPECT_EQ(pace.timerInterval().count(), c.interval) << c.elapsed.count() << " ns";
        EXPECT_EQ(pace.due(), c.elapsed >= 5ms) << c.elapsed.count() << " ns";
    }
}

TEST(RunPace, CountsSlotsFromStartNotFromTheTickBefore) {
    ScriptedMonotonicClock clock;
    modes::RunPace pace(clock);
    pace.start();
    clock.advance(1700us);  // tick 1 comes 0.7 ms late
    pace.beginTick();
    clock.advance(250us);  // tick 2 is due 0.05 ms from now, at 2 ms
    EXPECT_FALSE(pace.due());
    EXPECT_EQ(pace.timerInterval().count(), 0);
    clock.advance(50us);
    EXPECT_TRUE(pace.due());
    pace.beginTick();  // on time: tick 3 is due a whole slot later
    clock.advance(999us);
    EXPECT_FALSE(pace.due());
    clock.advance(1us);
    EXPECT_TRUE(pace.due());

    // Behind by no more than the stall limit: the timetable holds, the next tick is due at once.
    clock.advance(modes::RunPace::Settings{}.stallLimit);
    pace.beginTick();
    EXPECT_TRUE(pace.due());
    pace.beginTick();

    // Far behind: the late tick opens a fresh timetable, the next one is due a slot later.
    clock.advance(80ms);
    pace.beginTick();
    EXPECT_FALSE(pace.due());
    clock.advance(1ms);
    EXPECT_TRUE(pace.due());
    // "Start" opens a new timetable too.
    clock.advance(7ms);
    pace.start();
    EXPECT_FALSE(pace.due());
    EXPECT_EQ(pace.timerInterval().count(), 1);
}

// The run as the main window drives it, on a loop that sleeps in whole milliseconds.
class PacedRun : public ::testing::Test {
  protected:
    ScriptedRunLoop loop;

    // Every draw painted before the next, one draw per pass.
    void expectNoBursts() {
        std::string drawsAndPaints;
        for (const char c : loop.trail)
            if (c != 'C') drawsAndPaints += c;
        if (drawsAndPaints.ends_with('D')) drawsAndPaints += 'P';  // its paint is the next pass
        std::string alternating;
        for (std::size_t k = 0; k < loop.drawStarts.size(); ++k) alternating += "DP";
        EXPECT_EQ(drawsAndPaints, alternating);
        EXPECT_EQ(loop.passesWithTwoDraws, 0);
    }
    Nanos slot(std::size_t draw) const { return std::chrono::milliseconds(draw); }
};

TEST_F(PacedRun, CheapDrawsStartInTheirOwnSlotsForAHundredYears) {
    loop.start();
    loop.runUntilHalted();
    ASSERT_FALSE(loop.running());
    ASSERT_EQ(loop.drawStarts.size(), 5200u);  // halted by the end of the hundredth year
    for (std::size_t k = 1; k <= loop.drawStarts.size(); ++k) {
        const Nanos started = loop.drawStarts[k - 1];
        ASSERT_GE(started, slot(k)) << "draw " << k << " began before its slot";
        ASSERT_LT(started, slot(k) + 1ms) << "draw " << k;
    }
    expectNoBursts();
}

TEST_F(PacedRun, ALateDrawIsMadeUpBySoonerDrawsAfterIt) {
    loop.drawCost = [](int draw) { return draw == 10 ? Nanos(4200us) : Nanos(300us); };
    loop.start();
    loop.runFor(100ms);
    ASSERT_GE(loop.drawStarts.size(), 99u);
    // Draw 11 waits for nothing but the paint of draw 10, and so on until the run is back on
    // its timetable; no draw begins before its slot.
    EXPECT_GT(loop.drawStarts[10], slot(11) + 3ms);
    EXPECT_LT(loop.drawStarts[11] - loop.drawStarts[10], 400us);
    for (std::size_t k = 1; k <= loop.drawStarts.size(); ++k)
        ASSERT_GE(loop.drawStarts[k - 1], slot(k)) << "draw " << k;
    for (std::size_t k = 20; k <= loop.drawStarts.size(); ++k)
        EXPECT_LT(loop.drawStarts[k - 1], slot(k) + 1ms) << "draw " << k;
    expectNoBursts();
}

TEST_F(PacedRun, DrawsLongerThanASlotFollowOneAnotherWithAPaintBetween) {
    loop.drawCost = [](int) { return Nanos(1500us); };
    loop.start();
    loop.runFor(400ms);
    const std::size_t slowDraws = loop.drawStarts.size();
    ASSERT_GT(slowDraws, 150u);
    // No waiting at all once behind: the next draw begins in the pass after the paint.
    for (std::size_t k = 2; k <= slowDraws; ++k)
        ASSERT_LE(loop.drawStarts[k - 1] - loop.drawStarts[k - 2], 1500us + 3 * loop.passCost)
            << "draw " << k;
    // Falling half a millisecond behind with every draw, the timetable starts afresh whenever
    // the run is more than the stall limit behind, rather than ever catching up: twice in these
    // 400 ms, each time a little more than the stall limit later. Once the draws are cheap again
    // the run keeps to the timetable in force, not to the slots counted from "Start".
    loop.drawCost = [](int) { return Nanos(300us); };
    loop.runFor(200ms);
    const Nanos stallLimit = modes::RunPace::Settings{}.stallLimit;
    const Nanos behindStart = loop.drawStarts.back() - slot(loop.drawStarts.size());
    EXPECT_GT(behindStart, 2 * stallLimit);
    EXPECT_LT(behindStart, 3 * stallLimit);
    expectNoBursts();
}

TEST_F(PacedRun, AfterAStallTheTimetableStartsAfreshInsteadOfRacing) {
    loop.drawCost = [](int draw) { return draw == 50 ? Nanos(500ms) : Nanos(300us); };
    loop.start();
    loop.runFor(700ms);
    ASSERT_GT(loop.drawStarts.size(), 100u);
    const Nanos afterStall = loop.drawStarts[50];  // draw 51, at once after the stall
    EXPECT_LT(afterStall - loop.drawStarts[49], 500ms + 100us);
    // From there one draw per slot again, to the end: draw 51 + n begins n slots after draw 51.
    for (std::size_t n = 1; 50 + n < loop.drawStarts.size(); ++n) {
        const Nanos started = loop.drawStarts[50 + n];
        EXPECT_GE(started, afterStall + slot(n)) << "draw " << 51 + n;
        EXPECT_LT(started, afterStall + slot(n) + 1ms) << "draw " << 51 + n;
    }
    expectNoBursts();
}

// A click that arrives while the run is behind (the timer then waits 0 ms) ends the run before
// another draw begins; the next "Start" begins a new timetable.
TEST_F(PacedRun, StopAndManuellTakeEffectBeforeTheNextDraw) {
    const std::pair<const char*, Id> enders[] = {{"Stop", id::StopButton},
                                                 {"Manuell", id::ManualOption}};
    for (const auto& [name, button] : enders) {
        SCOPED_TRACE(name);
        ScriptedRunLoop run;
        run.drawCost = [](int) { return Nanos(1200us); };
        run.start();
        run.clickAt(20ms + 100us, [button](Game& g) { g.click(button); });
        run.runFor(40ms);
        EXPECT_FALSE(run.running());
        ASSERT_FALSE(run.drawStarts.empty());
        EXPECT_LE(run.drawStarts.back(), 20ms + 100us);
        EXPECT_EQ(run.trail.back(), 'C');
        EXPECT_EQ(run.trail.find('C'), run.trail.size() - 1);

        if (button == id::ManualOption) run.game.click(id::AutoOption);
        const std::size_t before = run.drawStarts.size();
        run.drawCost = [](int) { return Nanos(300us); };
        run.start();
        run.runFor(10ms);
        ASSERT_GT(run.drawStarts.size(), before + 8);
        // Counted from the new "Start": draw 1 of the new run in its first slot.
        EXPECT_GE(run.drawStarts[before], 1ms);
        EXPECT_LT(run.drawStarts[before], 2ms);
    }
}

}  // namespace
}  // namespace ks::testing
