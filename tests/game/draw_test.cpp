/*
 * Tests what one draw does to the main window: the draw boxes, cell colours, row scores, class
 * counters, win notices and row labels. Also covered are the checks that refuse a draw without
 * changing anything. Most tests use the fixture's scripted generator, which hands out queued
 * values and counts its seeds. One test uses the real XoshiroRandom with a fixed seed.
 */
#include <set>

#include "engine/xoshiro_random.h"

#include "support/game_fixture.h"

namespace ks::testing {
namespace {

using DrawTest = GameFixture;

TEST_F(DrawTest, RepeatedAttemptLeavesNoTraceOfTheDiscardedNumbers) {
    // The first seven values repeat 1, so that attempt is thrown away. The second attempt, 10..16,
    // fills the boxes. Two seeds and an exhausted queue show that both attempts ran in full. No
    // cell colour, row score or class count may remain from the discarded one.
    enter({1, 2, 3, 4, 5, 6});
    // First attempt: 1 and 1 (discarded after marking cell 0 and more); second: 10..16.
    drawNumbers({1, 2, 3, 1, 5, 6, 4, 10, 11, 12, 13, 14, 15, 16});
    EXPECT_EQ(random.seeds, 2);
    EXPECT_TRUE(random.exhausted());
    for (int box = 1; box <= 7; ++box) EXPECT_EQ(text(id::drawBox(box)), std::to_string(9 + box));
    for (int k = 0; k < 72; ++k)
        EXPECT_EQ(game.control(id::cell(k)).back, ColorRole::WindowBackground) << k;
    EXPECT_EQ(state().rowScores[0], Currency{});
    EXPECT_EQ(text(id::classLabel(0)), "0");
}

// Distinctness is checked by collecting the seven box texts in a set, which must hold 7 entries
// after every one of 2000 draws.
TEST_F(DrawTest, RealGeneratorDrawsSevenDistinctNumbersFrom1To49) {
    XoshiroRandom real(12345);
    Game g(host, real, clock);
    for (int n = 1; n <= 6; ++n) g.pressKey(n);
    for (int i = 0; i < 2000; ++i) {
        g.draw();
        std::set<std::string> seen;
        for (int box = 1; box <= 7; ++box) {
            const int n = std::stoi(g.text(id::drawBox(box)));
            EXPECT_GE(n, 1);
            EXPECT_LE(n, 49);
            seen.insert(g.text(id::drawBox(box)));
        }
        ASSERT_EQ(seen.size(), 7u);
    }
    EXPECT_TRUE(host.messages.empty());
}

// A main match scores 2 and the Zusatzzahl 1, so row 1's 1, 2, 3 plus 4 scores 3 × 2 + 1 = 7,
// which is class 1 (3 + Zusatzzahl). Row labels count backwards: rowLabel(11) is row 1 and
// rowLabel(10) is row 2.
TEST_F(DrawTest, MatchingMarksCellsAndScoresRows) {
    enter({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    drawNumbers({1, 2, 3, 20, 21, 22, 4});
    EXPECT_EQ(game.control(id::cell(0)).back, ColorRole::MainMatch);
    EXPECT_EQ(game.control(id::cell(3)).back, ColorRole::ZusatzMatch);
    EXPECT_EQ(game.control(id::cell(4)).back, ColorRole::WindowBackground);
    EXPECT_EQ(state().rowScores[0], Currency::whole(7));  // tip row 1
    EXPECT_EQ(state().rowScores[1], Currency{});
    EXPECT_EQ(text(id::classLabel(1)), "1");  // 3 + Zusatzzahl
    EXPECT_TRUE(game.control(id::notice(1)).visible);
    EXPECT_EQ(game.control(id::rowLabel(11)).fore, ColorRole::WinningRow);
    EXPECT_EQ(game.control(id::rowLine(1)).fore, ColorRole::WinningRow);
    EXPECT_EQ(game.control(id::rowLabel(10)).fore, ColorRole::WindowFrame);
}

// Scores are 6, 6, 8, 9 (4 × 2 + 1) and 5. The 4 + Zusatzzahl row counts in class 2 with the plain
// 4, so classes 0 and 2 each reach 2. Only the notice of the highest class, 2, shows. Cell 26 is
// row 5's third number, 7.
TEST_F(DrawTest, PrizeClassesOfSeveralRowsAndOnlyTheBestNoticeShows) {
    // Rows: 3 correct, 3 correct, 4 correct, 4 + Zusatzzahl (score 9), 2 + Zusatzzahl (score 5).
    enter({1, 2,  3,  40, 41, 42, 1, 2, 3,  43, 44, 45, 1,  2,  3,
           4, 46, 47, 1,  2,  3,  4, 7, 48, 1,  2,  7,  30, 31, 32});
    drawNumbers({1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(state().classCounters[0], Currency::whole(2));  // 3 correct
    EXPECT_EQ(state().classCounters[1], Currency{});
    EXPECT_EQ(state().classCounters[2], Currency::whole(2));
    EXPECT_EQ(text(id::classLabel(0)), "2");
    EXPECT_EQ(text(id::classLabel(2)), "2");
    for (const int unchanged : {1, 3, 4, 5}) EXPECT_EQ(text(id::classLabel(unchanged)), "0");
    for (int cls = 0; cls < 6; ++cls) EXPECT_EQ(game.control(id::notice(cls)).visible, cls == 2);
    // Score 5: marked cells, no win, row label at rest.
    EXPECT_EQ(state().rowScores[4], Currency::whole(5));  // tip row 5
    EXPECT_EQ(game.control(id::cell(26)).back, ColorRole::ZusatzMatch);
    EXPECT_EQ(game.control(id::rowLabel(12 - 5)).fore, ColorRole::WindowFrame);
}

// Each of the three cells holding 9 scores 2. That makes 6, and counts as one 3-correct win.
TEST_F(DrawTest, RepeatedNumberInARowScoresEveryCell) {
    enter({9, 9, 9, 10, 11, 12});
    drawNumbers({9, 20, 21, 22, 23, 24, 25});
    EXPECT_EQ(state().rowScores[0], Currency::whole(6));
    EXPECT_EQ(state().classCounters[0], Currency::whole(1));
}

TEST_F(DrawTest, ADrawWithoutWinHidesThePreviousNotice) {
    enter({1, 2, 3, 4, 5, 6});
    drawNumbers({1, 2, 3, 4, 5, 6, 7});
    EXPECT_TRUE(game.control(id::notice(5)).visible);
    drawNumbers({20, 21, 22, 23, 24, 25, 26});
    for (int cls = 0; cls < 6; ++cls) EXPECT_FALSE(game.control(id::notice(cls)).visible);
    EXPECT_EQ(game.control(id::rowLabel(11)).fore, ColorRole::WindowFrame);
}

struct PrecheckCase {
    int numbers;
    const char* message;
};

class DrawPrecheck : public GameFixture, public ::testing::WithParamInterface<PrecheckCase> {};

// The first, valid draw leaves a six-correct notice, one draw and one seed. A refused tick must
// show one message, leave the boxes, stake and weeks as they were, hide the notice and fall back
// to manual mode. It must not seed the generator again.
TEST_P(DrawPrecheck, RejectedDrawChangesNothingButNoticesAndMode) {
    enter({1, 2, 3, 4, 5, 6});
    drawNumbers({1, 2, 3, 4, 5, 6, 7});
    game.deleteAllNumbers();
    for (int k = 0; k < GetParam().numbers; ++k) game.pressKey(k + 1);
    game.chooseAuto();
    game.runModeCommand(modes::Command::Start);
    const std::string before = text(id::drawBox(1)) + text(id::TotalStake) + text(id::Weeks);

    game.tick();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], GetParam().message);
    EXPECT_EQ(text(id::drawBox(1)) + text(id::TotalStake) + text(id::Weeks), before);
    EXPECT_EQ(state().drawCount, 1);
    EXPECT_FALSE(game.control(id::notice(5)).visible);
    EXPECT_TRUE(game.control(id::ManualOption).checked);
    EXPECT_FALSE(game.control(id::AutoOption).checked);
    EXPECT_FALSE(game.control(id::RunTimer).enabled);
    EXPECT_TRUE(game.control(id::DrawButton).enabled);
    EXPECT_EQ(random.seeds, 1);
}

// With 5 numbers row 1 is short. With 17, rows 1 and 2 are full and row 3 holds 5.
INSTANTIATE_TEST_SUITE_P(Cases, DrawPrecheck,
                         ::testing::Values(PrecheckCase{0, "Sie haben noch keine Zahlen getippt !"},
                                           PrecheckCase{5, "Unvollständige Reihe !"},
                                           PrecheckCase{17, "Unvollständige Reihe !"}));

// Typing 3 into a draw box marks cell 2 and scores 2 at once. The win counter for 3 correct still
// stays at 0.
TEST_F(DrawTest, TypedDrawBoxTextMarksCellsButCountsNoWin) {
    enter({1, 2, 3, 4, 5, 6});
    game.editText(id::drawBox(1), "3");
    EXPECT_EQ(game.control(id::cell(2)).back, ColorRole::MainMatch);
    EXPECT_EQ(state().rowScores[0], Currency::whole(2));
    game.editText(id::drawBox(7), "03");
    EXPECT_EQ(game.control(id::cell(2)).back, ColorRole::MainMatch);
    EXPECT_EQ(text(id::classLabel(0)), "0");
}

}  // namespace
}  // namespace ks::testing
