/*
 * Checks the mode commands Manual, Auto, Start and Stop as a table: from each of four reachable
 * states, every command must leave one fixed set of controls enabled, ticked and running, as
 * captured by snapshot. ModeCommands::reach brings a fresh fixture to a state with the game's own
 * calls before the command under test runs. The AutoRun tests feed a scripted random generator,
 * one draw per timer tick. They check when a run halts: at a new win in a ticked class, at an
 * empty ticket, or after 100 years of draws.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "support/game_fixture.h"

namespace ks::testing {
namespace {

// The four states that reach() can produce from program start.
enum class State { Manual, AutoHalted, AutoRunning, ManualHalted };

// A group of controls that the mode commands switch together: all on, all off, or split.
enum class Group { Off, On, Split };
// Short names so the tables read On and Off.
constexpr Group Off = Group::Off, On = Group::On;

// The controls that the mode commands switch, as they stand.
struct Controls {
    // Taken from whether the run timer is enabled.
    bool timerRunning;
    std::string ticked;  // the numbers of the ticked boxes of Check1 to Check6, e.g. "16"
    Group checks;        // Check1 to Check6 enabled
    Group keypad;        // Command1 to Command49
    Group startStop;     // Command50, Command53
    Group draw;          // Command55
    Group others;        // Command51, Command56, Command52, Command58, Command57, Command54
    Group statistics;    // Command60, Command62
    // The defaulted comparison lets EXPECT_EQ compare whole snapshots.
    bool operator==(const Controls&) const = default;
};

// Googletest calls this to print a snapshot when an expectation fails, with each group named.
void PrintTo(const Controls& c, std::ostream* os) {
    const auto group = [](Group g) { return g == On ? "on" : g == Off ? "off" : "split"; };
    *os << "{timer " << (c.timerRunning ? "running" : "stopped") << ", ticked \"" << c.ticked
        << "\", checks " << group(c.checks) << ", keypad " << group(c.keypad) << ", start/stop "
        << group(c.startStop) << ", draw " << group(c.draw) << ", others " << group(c.others)
        << ", statistics " << group(c.statistics) << "}";
}

// Returns On when every listed control is enabled, Off when none is and Split otherwise; an empty
// list gives On, since all_of holds for it.
Group enabled(const Game& g, const std::vector<Id>& controls) {
    const auto on = [&g](Id c) { return g.control(c).enabled; };
    if (std::all_of(controls.begin(), controls.end(), on)) return On;
    if (std::none_of(controls.begin(), controls.end(), on)) return Off;
    return Group::Split;
}

Controls snapshot(const Game& g) {
    Controls c{};
    c.timerRunning = g.control(id::RunTimer).enabled;
    std::vector<Id> checks;
    for (int i = 1; i <= 6; ++i) {
        checks.push_back(id::check(i));
        // Ticked boxes are recorded by number in rising order, so boxes 1 and 6 give "16".
        if (g.control(id::check(i)).checked) c.ticked += std::to_string(i);
    }
    c.checks = enabled(g, checks);
    std::vector<Id> keys;
    for (int n = 1; n <= 49; ++n) keys.push_back(id::key(n));
    c.keypad = enabled(g, keys);
    c.startStop = enabled(g, {id::StartButton, id::StopButton});
    c.draw = enabled(g, {id::DrawButton});
    c.others = enabled(g, {id::ClearAll, id::ClearLast, id::ResetBalance, id::SettingsButton,
                           id::GuideButton, id::QuitButton});
    c.statistics = enabled(g, {id::StatisticsButton, id::ResetStatistics});
    return c;
}

// Manual play, as at program start: keypad, "Ziehen" and every other button.
const Controls kManualPlay{.timerRunning = false,
                           .ticked = "",
                           .checks = Off,
                           .keypad = On,
                           .startStop = Off,
                           .draw = On,
                           .others = On,
                           .statistics = On};
// Manual play after Stop: no "Ziehen" until a mode is chosen again.
const Controls kManualHalted{.timerRunning = false,
                             .ticked = "",
                             .checks = Off,
                             .keypad = On,
                             .startStop = On,
                             .draw = Off,
                             .others = On,
                             .statistics = On};
// Automatic play chosen, not running: the boxes and Start, no "Ziehen".
const Controls kAutoHalted{.timerRunning = false,
                           .ticked = "",
                           .checks = On,
                           .keypad = On,
                           .startStop = On,
                           .draw = Off,
                           .others = On,
                           .statistics = On};
// Auto chosen again during a run: the run goes on and the statistics stay closed to the user.
const Controls kAutoWhileRunning{.timerRunning = true,
                                 .ticked = "",
                                 .checks = On,
                                 .keypad = On,
                                 .startStop = On,
                                 .draw = Off,
                                 .others = On,
                                 .statistics = Off};
// A run: nothing but Start, Stop and the boxes.
const Controls kRunning{.timerRunning = true,
                        .ticked = "",
                        .checks = On,
                        .keypad = Off,
                        .startStop = On,
                        .draw = Off,
                        .others = Off,
                        .statistics = Off};
// A run started from manual play, where the boxes are off.
const Controls kRunningFromManual{.timerRunning = true,
                                  .ticked = "",
                                  .checks = Off,
                                  .keypad = Off,
                                  .startStop = On,
                                  .draw = Off,
                                  .others = Off,
                                  .statistics = Off};

// Copies a table column with other ticked boxes, for the states in which reach() ticked boxes 1
// and 6.
Controls withTicked(Controls c, std::string boxes) {
    c.ticked = std::move(boxes);
    return c;
}

// The boxes that reach() ticks in the automatic states; Auto, Start and Stop keep them.
const std::string kTickedBeforehand = "16";

struct Case {
    State from;
    modes::Command command;
    Controls after;
};

std::string nameOf(State st) {
    switch (st) {
        case State::Manual:
            return "Manual";
        case State::AutoHalted:
            return "AutoHalted";
        case State::AutoRunning:
            return "AutoRunning";
        case State::ManualHalted:
            return "ManualHalted";
    }
    // A value outside the enum gets an empty name.
    return {};
}

std::string nameOf(modes::Command command) {
    switch (command) {
        case modes::Command::Manual:
            return "Manual";
        case modes::Command::Auto:
            return "Auto";
        case modes::Command::Start:
            return "Start";
        case modes::Command::Stop:
            return "Stop";
    }
    return {};
}

// Names the case in test lists, e.g. "AutoHalted_Start".
void PrintTo(const Case& c, std::ostream* os) {
    *os << nameOf(c.from) << '_' << nameOf(c.command);
}

class ModeCommands : public GameFixture, public ::testing::WithParamInterface<Case> {
  protected:
    // Builds each state from program start: AutoHalted by Auto and ticking boxes 1 and 6,
    // AutoRunning by then starting, and ManualHalted by Stop straight from manual play.
    void reach(State st) {
        switch (st) {
            case State::Manual:
                return;
            case State::AutoHalted:
                game.chooseAuto();
                game.toggleCheck(1);
                game.toggleCheck(6);
                return;
            case State::AutoRunning:
                reach(State::AutoHalted);
                game.runModeCommand(modes::Command::Start);
                return;
            case State::ManualHalted:
                game.runModeCommand(modes::Command::Stop);
                return;
        }
    }
};

TEST_P(ModeCommands, EachCommandAppliesItsWholeColumnFromAnyState) {
    reach(GetParam().from);
    game.runModeCommand(GetParam().command);
    // The snapshot must match the whole column, not just the control the command is about.
    EXPECT_EQ(snapshot(game), GetParam().after);
}

using modes::Command;
// The sixteen cases pair each state with each command. Manual from any state ends in plain manual
// play with no box ticked, and Start from a manual state runs with the boxes off. Stop during a
// run returns to automatic play with the ticks kept.
INSTANTIATE_TEST_SUITE_P(
    Table, ModeCommands,
    ::testing::Values(
        Case{State::Manual, Command::Manual, kManualPlay},
        Case{State::AutoHalted, Command::Manual, kManualPlay},
        Case{State::AutoRunning, Command::Manual, kManualPlay},
        Case{State::ManualHalted, Command::Manual, kManualPlay},
        Case{State::Manual, Command::Auto, kAutoHalted},
        Case{State::AutoHalted, Command::Auto, withTicked(kAutoHalted, kTickedBeforehand)},
        Case{State::AutoRunning, Command::Auto, withTicked(kAutoWhileRunning, kTickedBeforehand)},
        Case{State::ManualHalted, Command::Auto, kAutoHalted},
        Case{State::Manual, Command::Start, kRunningFromManual},
        Case{State::AutoHalted, Command::Start, withTicked(kRunning, kTickedBeforehand)},
        Case{State::AutoRunning, Command::Start, withTicked(kRunning, kTickedBeforehand)},
        Case{State::ManualHalted, Command::Start, kRunningFromManual},
        Case{State::Manual, Command::Stop, kManualHalted},
        Case{State::AutoHalted, Command::Stop, withTicked(kAutoHalted, kTickedBeforehand)},
        Case{State::AutoRunning, Command::Stop, withTicked(kAutoHalted, kTickedBeforehand)},
        Case{State::ManualHalted, Command::Stop, kManualHalted}),
    [](const ::testing::TestParamInfo<Case>& tested) {
        // Test names come from PrintTo for Case, e.g. "Manual_Stop".
        return ::testing::PrintToString(tested.param);
    });

TEST(ModeTable, ProgramStartIsTheManualColumn) {
    RecordingHost host;
    ScriptedRandom random;
    FixedClock clock;
    // A Game built without the fixture must already show the manual column.
    Game g(host, random, clock);
    EXPECT_EQ(snapshot(g), kManualPlay);
    EXPECT_TRUE(g.control(id::ManualOption).checked);
    EXPECT_FALSE(g.control(id::AutoOption).checked);
}

// Runs with a scripted generator: rows 1..6 and 7..12 on the ticket.
class AutoRun : public GameFixture {
  protected:
    void SetUp() override {
        // Two full rows, 1 to 6 and 7 to 12, then automatic mode; each test then ticks boxes and
        // clicks Start itself.
        fillRows(2);
        game.chooseAuto();
    }
    void tickWith(std::initializer_list<int> seven) {
        // The queued numbers are what the next draw takes, and one tick makes one draw.
        random.queue(seven);
        game.tick();
    }
    bool running() const { return game.control(id::RunTimer).enabled; }
};

// None of these numbers is on either row.
constexpr std::initializer_list<int> kMiss{30, 31, 32, 33, 34, 35, 36};
// Four correct on row 1, nothing on row 2.
constexpr std::initializer_list<int> kFour{1, 2, 3, 4, 30, 31, 32};

TEST_F(AutoRun, TickedClassHaltsAtEachNewWinWithTheDrawFullyBooked) {
    game.toggleCheck(3);
    game.click(id::StartButton);
    tickWith(kMiss);
    EXPECT_TRUE(running());
    tickWith(kFour);
    // Box 3 halts the run at the four-correct win, with the draw already booked: 2 weeks, 140 won,
    // number 4 counted once and the notice shown.
    EXPECT_FALSE(running());
    EXPECT_EQ(text(id::Weeks), "2");
    EXPECT_EQ(text(id::TotalWinnings), "140");
    EXPECT_EQ(text(id::statBox(4)), "1");
    EXPECT_TRUE(game.control(id::notice(2)).visible);

    game.click(id::StartButton);
    tickWith(kMiss);
    EXPECT_TRUE(running());
    tickWith(kFour);
    EXPECT_FALSE(running());
    // Restarting and winning four correct again halts again, and the class count is now 2.
    EXPECT_EQ(text(id::classLabel(2)), "2");
}

TEST_F(AutoRun, BoxTickedForAClassAboveZeroHaltsOnlyAtItsNextWin) {
    game.click(id::StartButton);
    tickWith({1, 2, 3, 30, 31, 32, 33});
    // Box 1 is ticked after a three-correct win that is already counted. So the miss does not halt
    // the run; only the next three-correct win, on row 2, does.
    game.toggleCheck(1);
    tickWith(kMiss);
    EXPECT_TRUE(running());
    tickWith({7, 8, 9, 30, 31, 32, 33});
    EXPECT_FALSE(running());
}

TEST_F(AutoRun, TwoTickedClassesInOneDrawHaltOnce) {
    game.toggleCheck(1);
    game.toggleCheck(3);
    game.click(id::StartButton);
    tickWith({1, 2, 3, 7, 8, 9, 10});  // row 1: 3 correct, row 2: 4 correct
    EXPECT_FALSE(running());
    // The single halt leaves automatic play not running, with both ticks kept.
    EXPECT_EQ(snapshot(game), withTicked(kAutoHalted, "13"));
}

TEST_F(AutoRun, UntickedBoxStopsNothingAndBalanceResetStopsNothing) {
    game.toggleCheck(3);
    // Ticking twice unticks box 3, so the four-correct win does not halt the run.
    game.toggleCheck(3);
    game.click(id::StartButton);
    tickWith(kFour);
    EXPECT_TRUE(running());
    game.click(id::StopButton);
    game.toggleCheck(3);
    // Resetting the balance zeroes the class counts but leaves Auto chosen and Start enabled.
    game.click(id::ResetBalance);
    EXPECT_EQ(text(id::classLabel(2)), "0");
    EXPECT_TRUE(game.control(id::AutoOption).checked);
    EXPECT_TRUE(game.control(id::StartButton).enabled);
}

TEST_F(AutoRun, StartWithAnEmptyTicketGivesOneMessageAndNoDrawWhileItIsOpen) {
    game.click(id::ClearAll);
    game.click(id::StartButton);
    int ticksInsideBox = 0;
    // onMessage runs while the message is open and fires the timer twice more; those ticks must
    // bring no second message.
    host.onMessage = [&](std::string_view) {
        ++ticksInsideBox;
        game.tick();  // the timer keeps firing while the box is open
        game.tick();
    };
    game.tick();
    EXPECT_EQ(host.messages, std::vector<std::string>{"Sie haben noch keine Zahlen getippt !"});
    EXPECT_EQ(ticksInsideBox, 1);
    EXPECT_FALSE(running());
    EXPECT_TRUE(game.control(id::ManualOption).checked);
    EXPECT_EQ(snapshot(game), kManualPlay);
    // No draw is counted.
    EXPECT_EQ(state().drawCount, 0);
}

TEST_F(AutoRun, ChoosingTheSelectedOptionAgainRunsNothing) {
    game.click(id::StartButton);
    // Auto is already chosen, so clicking it again leaves the keypad disabled for the run.
    game.click(id::AutoOption);
    EXPECT_FALSE(game.control(id::key(1)).enabled);
    // Manual is not the selected option, so clicking it runs the command: the run stops and the
    // keypad is enabled again.
    game.click(id::ManualOption);
    EXPECT_FALSE(running());
    EXPECT_TRUE(game.control(id::key(1)).enabled);
}

TEST_F(AutoRun, HundredYearsHaltTheRunAndStartRunsOnPastThem) {
    game.click(id::StartButton);
    int draws = 0;
    // The bound of 6000 only matters if the run never halts.
    while (running() && draws < 6000) {
        tickWith(kMiss);
        ++draws;
    }
    // The run halts after 100 x 52 = 5200 draws. Weeks run from 1 to 52, so draw 5200 is week 52
    // of year 99.
    EXPECT_EQ(draws, 5200);
    EXPECT_EQ(text(id::Years), "99");
    EXPECT_EQ(text(id::Weeks), "52");
    game.click(id::StartButton);
    // Start runs on past the halt: 300 more draws without halting.
    for (int i = 0; i < 300; ++i) tickWith(kMiss);
    EXPECT_TRUE(running());
    EXPECT_EQ(text(id::Years), "105");  // 5500 draws
}

TEST_F(AutoRun, HundredYearsInManualModeLeaveManualHalted) {
    game.chooseManual();
    // In manual play, the 5200th draw leaves the controls as they are after Stop.
    for (int i = 0; i < 5200; ++i) drawNumbers(kMiss);
    EXPECT_EQ(snapshot(game), kManualHalted);
    EXPECT_TRUE(game.control(id::ManualOption).checked);
}

}  // namespace
}  // namespace ks::testing
