#include <string>

#include "support/game_fixture.h"

namespace ks::testing {
namespace {

enum class State { Manual, AutoHalted, AutoRunning, ManualHalted };

// The switchable controls and their states, as one comparable text.
std::string snapshot(const Game& g) {
    std::string s;
    const auto flag = [&](bool b) { s += b ? '1' : '0'; };
    flag(g.control(id::RunTimer).enabled);
    for (int i = 1; i <= 6; ++i) flag(g.control(id::check(i)).checked);
    s += ' ';
    for (int i = 1; i <= 6; ++i) flag(g.control(id::check(i)).enabled);
    s += ' ';
    for (int n = 1; n <= 49; ++n) flag(g.control(id::key(n)).enabled);
    s += ' ';
    for (const Id c : {id::StartButton, id::StopButton, id::DrawButton, id::ClearAll, id::ClearLast,
                       id::ResetBalance, id::SettingsButton, id::ManualButton, id::QuitButton,
                       id::StatisticsButton, id::ResetStatistics})
        flag(g.control(c).enabled);
    return s;
}

std::string expected(bool timer, bool ticked, bool checksOn, bool keys, bool start, bool draw,
                     bool others, bool stats) {
    std::string s(1, timer ? '1' : '0');
    s += std::string(6, ticked ? '1' : '0') + ' ' + std::string(6, checksOn ? '1' : '0') + ' ' +
         std::string(49, keys ? '1' : '0') + ' ';
    s += start ? "11" : "00";
    s += draw ? '1' : '0';
    s += std::string(6, others ? '1' : '0');
    s += stats ? "11" : "00";
    return s;
}

struct Case {
    State from;
    modes::Command command;
    std::string after;
};

class ModeCommands : public GameFixture, public ::testing::WithParamInterface<Case> {
  protected:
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
    EXPECT_EQ(snapshot(game), GetParam().after);
}

const std::string kManual = expected(false, false, false, true, false, true, true, true);
// Auto from a state with two ticks keeps them and the timer; Start and Stop keep the ticks.
std::string withTicks(std::string s) {
    s[1] = '1';
    s[6] = '1';
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ModeCommands,
    ::testing::Values(
        Case{State::Manual, modes::Command::Manual, kManual},
        Case{State::AutoHalted, modes::Command::Manual, kManual},
        Case{State::AutoRunning, modes::Command::Manual, kManual},
        Case{State::ManualHalted, modes::Command::Manual, kManual},
        Case{State::Manual, modes::Command::Auto,
             expected(false, false, true, true, true, false, true, true)},
        Case{State::AutoHalted, modes::Command::Auto,
             withTicks(expected(false, false, true, true, true, false, true, true))},
        Case{State::AutoRunning, modes::Command::Auto,
             withTicks(expected(true, false, true, true, true, false, true, false))},
        Case{State::ManualHalted, modes::Command::Auto,
             expected(false, false, true, true, true, false, true, true)},
        Case{State::Manual, modes::Command::Start,
             expected(true, false, false, false, true, false, false, false)},
        Case{State::AutoHalted, modes::Command::Start,
             withTicks(expected(true, false, true, false, true, false, false, false))},
        Case{State::AutoRunning, modes::Command::Start,
             withTicks(expected(true, false, true, false, true, false, false, false))},
        Case{State::ManualHalted, modes::Command::Start,
             expected(true, false, false, false, true, false, false, false)},
        Case{State::Manual, modes::Command::Stop,
             expected(false, false, false, true, true, false, true, true)},
        Case{State::AutoHalted, modes::Command::Stop,
             withTicks(expected(false, false, true, true, true, false, true, true))},
        Case{State::AutoRunning, modes::Command::Stop,
             withTicks(expected(false, false, true, true, true, false, true, true))},
        Case{State::ManualHalted, modes::Command::Stop,
             expected(false, false, false, true, true, false, true, true)}));

TEST(ModeTable, ProgramStartIsTheManualColumn) {
    RecordingHost host;
    ScriptedRandom random;
    FixedClock clock;
    Game g(host, random, clock);
    EXPECT_EQ(snapshot(g), kManual);
    EXPECT_TRUE(g.control(id::ManualOption).checked);
    EXPECT_FALSE(g.control(id::AutoOption).checked);
}

// Runs with a scripted generator: rows 1..6 and 7..12 on the ticket.
class AutoRun : public GameFixture {
  protected:
    void SetUp() override {
        fillRows(2);
        game.chooseAuto();
    }
    void tickWith(std::initializer_list<int> seven) {
        random.queue(seven);
        game.tick();
    }
    bool running() const { return game.control(id::RunTimer).enabled; }
};

constexpr std::initializer_list<int> kMiss{30, 31, 32, 33, 34, 35, 36};
constexpr std::initializer_list<int> kFour{1, 2, 3, 4, 30, 31, 32};

TEST_F(AutoRun, TickedClassHaltsAtEachNewWinWithTheDrawFullyBooked) {
    game.toggleCheck(3);
    game.click(id::StartButton);
    tickWith(kMiss);
    EXPECT_TRUE(running());
    tickWith(kFour);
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
    EXPECT_EQ(text(id::classLabel(2)), "2");
}

TEST_F(AutoRun, BoxTickedForAClassAboveZeroHaltsOnlyAtItsNextWin) {
    game.click(id::StartButton);
    tickWith({1, 2, 3, 30, 31, 32, 33});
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
    EXPECT_EQ(snapshot(game), withTicks(expected(false, false, true, true, true, false, true, true))
                                  .replace(3, 1, "1")
                                  .replace(1, 1, "1")
                                  .replace(6, 1, "0"));
}

TEST_F(AutoRun, UntickedBoxStopsNothingAndBalanceResetStopsNothing) {
    game.toggleCheck(3);
    game.toggleCheck(3);
    game.click(id::StartButton);
    tickWith(kFour);
    EXPECT_TRUE(running());
    game.click(id::StopButton);
    game.toggleCheck(3);
    game.click(id::ResetBalance);
    EXPECT_EQ(text(id::classLabel(2)), "0");
    EXPECT_TRUE(game.control(id::AutoOption).checked);
    EXPECT_TRUE(game.control(id::StartButton).enabled);
}

TEST_F(AutoRun, StartWithAnEmptyTicketGivesOneMessageAndNoDrawWhileItIsOpen) {
    game.click(id::ClearAll);
    game.click(id::StartButton);
    int ticksInsideBox = 0;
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
    EXPECT_EQ(snapshot(game), kManual);
    EXPECT_EQ(state().A, Currency{});
}

TEST_F(AutoRun, ChoosingTheSelectedOptionAgainRunsNothing) {
    game.click(id::StartButton);
    game.click(id::AutoOption);
    EXPECT_FALSE(game.control(id::key(1)).enabled);
    game.click(id::ManualOption);
    EXPECT_FALSE(running());
    EXPECT_TRUE(game.control(id::key(1)).enabled);
}

TEST_F(AutoRun, HundredYearsHaltTheRunAndStartRunsOnPastThem) {
    game.click(id::StartButton);
    int draws = 0;
    while (running() && draws < 6000) {
        tickWith(kMiss);
        ++draws;
    }
    EXPECT_EQ(draws, 5200);
    EXPECT_EQ(text(id::Years), "99");
    EXPECT_EQ(text(id::Weeks), "52");
    game.click(id::StartButton);
    for (int i = 0; i < 300; ++i) tickWith(kMiss);
    EXPECT_TRUE(running());
    EXPECT_EQ(text(id::Years), "105");  // 5500 draws
}

TEST_F(AutoRun, HundredYearsInManualModeLeaveManualHalted) {
    game.chooseManual();
    for (int i = 0; i < 5200; ++i) drawNumbers(kMiss);
    EXPECT_EQ(snapshot(game), expected(false, false, false, true, true, false, true, true));
    EXPECT_TRUE(game.control(id::ManualOption).checked);
}

}  // namespace
}  // namespace ks::testing
