/*
 * Checks the ticket of twelve rows of six cells, 72 in all: how the keypad fills it and how the
 * stake per draw follows the complete rows and the stake-per-game field. It also covers when
 * duplicate warnings appear, what deleting numbers resets and how an unreadable stake is handled.
 * Each test drives the game through the fixture and reads control texts and the messages recorded
 * by the host; a blank cell reads as one space.
 */
#include "support/game_fixture.h"

namespace ks::testing {
namespace {

constexpr const char* kDuplicate = "Vorsicht !  Doppelte Zahl";
using TicketChecks = GameFixture;

TEST_F(TicketChecks, KeypadFillsTheFirstBlankCellAndIgnoresAFullTicket) {
    enter({5, 17});
    EXPECT_EQ(text(id::cell(0)), "5");
    EXPECT_EQ(text(id::cell(1)), "17");
    EXPECT_EQ(text(id::cell(2)), " ");
    game.deleteLastNumber();
    // After 17 is deleted, the next key fills cell 1 again, as the first blank cell.
    game.pressKey(33);
    EXPECT_EQ(text(id::cell(1)), "33");
    game.deleteAllNumbers();
    fillRows(12);
    // Cell 71 is the last cell of row 12.
    const std::string last = text(id::cell(71));
    host.messages.clear();
    game.pressKey(1);
    EXPECT_EQ(text(id::cell(71)), last);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(TicketChecks, StakeCaptionFollowsTheCompleteRows) {
    const char* captions[] = {"0",    "1,25", "2,5",   "3,75", "5",     "6,25", "7,5",
                              "8,75", "10",   "11,25", "12,5", "13,75", "15"};
    EXPECT_EQ(text(id::StakePerDraw), "0");
    EXPECT_EQ(text(id::StakePerGame), "1,25\r\n");
    for (int k = 0; k < 72; ++k) {
        game.pressKey(k % 49 + 1);
        // After key k the ticket holds k + 1 numbers, so (k + 1) / 6 complete rows: k = 8 gives 1
        // row and 1,25, k = 11 gives 2 rows and 2,5. The keys run 1 to 49 and then 1 to 23, never
        // repeating within a row, so no warning appears.
        EXPECT_EQ(text(id::StakePerDraw), captions[(k + 1) / 6]) << k;
    }
    // Reading the stake rewrites its field from "1,25\r\n" to "1,25".
    EXPECT_EQ(text(id::StakePerGame), "1,25");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(TicketChecks, EditedStakeCountsFromTheNextChangeOfACell) {
    fillRows(2);
    game.editText(id::StakePerGame, "1,50\r\n\r\n");
    // The edited stake is not read yet, so the caption still shows 2 rows x 1,25.
    EXPECT_EQ(text(id::StakePerDraw), "2,5");
    enter({13, 14, 15, 16, 17});
    EXPECT_EQ(text(id::StakePerGame), "1,5");
    // A change in row 3 reads the new stake: still 2 complete rows, now x 1,5 = 3.
    EXPECT_EQ(text(id::StakePerDraw), "3");
    game.pressKey(18);
    // The 18 completes row 3, so 3 x 1,5 = 4,5.
    EXPECT_EQ(text(id::StakePerDraw), "4,5");
    game.editText(id::StakePerGame, "2,00");
    game.deleteLastNumber();
    EXPECT_EQ(text(id::StakePerGame), "2");
    // Deleting the 18 reads 2,00 and leaves 2 complete rows, so 2 x 2 = 4.
    EXPECT_EQ(text(id::StakePerDraw), "4");
}

TEST_F(TicketChecks, DuplicateWarningOncePerEqualPairInEveryPass) {
    struct Step {
        int key;
        std::size_t warnings;
    };
    // 7 7 7 then 8: one, three, three warnings; the same number across rows brings none.
    for (const Step s : {Step{7, 0}, Step{7, 1}, Step{7, 3}, Step{8, 3}}) {
        host.messages.clear();
        game.pressKey(s.key);
        // Each key press checks all pairs again: the third 7 makes three equal pairs among cells 0
        // to 2, and the 8 still finds those same three.
        EXPECT_EQ(host.messages.size(), s.warnings) << s.key;
    }
    for (const auto& m : host.messages) EXPECT_EQ(m, kDuplicate);
    game.deleteAllNumbers();
    host.messages.clear();
    // The second 6 goes into row 2, so it pairs with nothing in its own row.
    enter({1, 2, 3, 4, 5, 6, 6});
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(TicketChecks, ClearingAllWarnsForEveryPassWhileThePairStands) {
    enter({5, 5});
    for (int n = 1; n <= 16; ++n) game.pressKey(n + 10);
    host.messages.clear();
    game.deleteAllNumbers();
    // Sixteen warnings match the sixteen numbers entered after the pair of 5s, which clearing
    // removes while the pair still stands.
    EXPECT_EQ(host.messages.size(), 16u);
    EXPECT_EQ(text(id::StakePerDraw), "0");
    for (int k = 0; k < 72; ++k) EXPECT_EQ(text(id::cell(k)), " ");
}

TEST_F(TicketChecks, LastNumberDeleteKeepsTheMatchColourUntilAllAreCleared) {
    fillRows(1);
    drawNumbers({6, 20, 21, 22, 23, 24, 25});
    host.messages.clear();
    game.deleteLastNumber();
    EXPECT_EQ(text(id::cell(5)), " ");
    // The emptied cell keeps the match colour from the draw that contained 6.
    EXPECT_EQ(game.control(id::cell(5)).back, ColorRole::MainMatch);
    EXPECT_EQ(text(id::StakePerDraw), "0");
    game.deleteAllNumbers();
    // Only clearing all numbers sets the cell back to the window background.
    EXPECT_EQ(game.control(id::cell(5)).back, ColorRole::WindowBackground);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(TicketChecks, StakeThatIsNoAmountKeepsTheStakeInForceWithOneMessage) {
    fillRows(1);
    const std::string fiveThousandDigits(5000, '7');
    for (const std::string& bad :
         {std::string(""), std::string("abc"), std::string("1.5"), std::string("1,2,3"),
          std::string("- 5"), std::string("99999999999999999999"), std::string("100000000000000"),
          fiveThousandDigits}) {
        host.messages.clear();
        game.editText(id::StakePerGame, bad);
        // Two cell changes follow the bad text, yet only one message is expected. The field shows
        // 1,25 again afterwards, and so do the caption and the stored stake.
        game.pressKey(20);
        game.deleteLastNumber();
        EXPECT_EQ(host.messages, std::vector<std::string>{"Ungültiger Einsatz pro Spiel !"})
            << bad.substr(0, 20);
        EXPECT_EQ(text(id::StakePerGame), "1,25");
        EXPECT_EQ(text(id::StakePerDraw), "1,25");
        EXPECT_EQ(state().stakePerGame, Currency::fromRaw(12500));
    }
    // Negative and zero stakes are taken as they read.
    game.editText(id::StakePerGame, "-2");
    game.pressKey(20);
    // One complete row at -2 costs -2 per draw.
    EXPECT_EQ(text(id::StakePerDraw), "-2");
}

TEST_F(TicketChecks, InvalidStakeBeforeTheFirstValidReadingCountsAsZero) {
    game.editText(id::StakePerGame, "x");
    enter({1, 2, 3, 4, 5, 6});
    // With no valid stake read yet, the field shows 0, the complete row costs 0, and the bad text
    // gives one message.
    EXPECT_EQ(text(id::StakePerGame), "0");
    EXPECT_EQ(text(id::StakePerDraw), "0");
    EXPECT_EQ(host.messages.size(), 1u);
}

}  // namespace
}  // namespace ks::testing
