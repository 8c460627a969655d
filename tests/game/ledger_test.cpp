/*
 * Checks the running balance kept across draws: the stake, winnings and profit or loss texts, the
 * colour of the profit or loss, what a balance reset clears, and which quotas and stakes cause a
 * draw to be refused. Each test enters rows through the fixture, forces the drawn numbers and
 * reads back the controls' texts. These texts use a decimal comma and drop trailing zeros, so they
 * read "11,25" and "10". With one row the stake is 1,25 per draw, and a three-correct win pays the
 * quota in field 0, which is 10 by default.
 */
#include "support/game_fixture.h"

namespace ks::testing {
namespace {

using Ledger = GameFixture;
// None of these seven numbers is in the row that fillRows(1) enters, so each such draw only adds
// stake.
constexpr std::initializer_list<int> kMiss{20, 21, 22, 23, 24, 25, 26};

TEST_F(Ledger, EightLosingDrawsThenAThreeCorrectWin) {
    fillRows(1);
    for (int i = 0; i < 8; ++i) drawNumbers(kMiss);
    // 8 draws x 1,25 = 10 staked and nothing won, so the profit or loss reads -10 in the loss
    // colour.
    EXPECT_EQ(text(id::TotalStake), "10");
    EXPECT_EQ(text(id::TotalWinnings), "0");
    EXPECT_EQ(text(id::ProfitOrLoss), "-10");
    EXPECT_EQ(game.control(id::ProfitOrLoss).fore, ColorRole::Loss);
    EXPECT_EQ(text(id::DrawWinnings), "0");

    drawNumbers({1, 2, 3, 30, 31, 32, 33});
    EXPECT_EQ(text(id::DrawWinnings), "10");
    EXPECT_EQ(text(id::TotalWinnings), "10");
    // The ninth draw adds 1,25 more, so 9 x 1,25 = 11,25 staked against 10 won gives -1,25.
    EXPECT_EQ(text(id::TotalStake), "11,25");
    EXPECT_EQ(text(id::ProfitOrLoss), "-1,25");
    EXPECT_EQ(game.control(id::ProfitOrLoss).fore, ColorRole::Loss);
    // The quota stored with the draw keeps its field text with two decimals and the line break,
    // unlike the trimmed captions.
    EXPECT_EQ(state().quotasAtLastDraw[0], "10,00\r\n");
}

TEST_F(Ledger, TwoThreesAndAFourInOneDrawWin160) {
    // The first two rows hold 1, 2, 3 and the third holds 1, 2, 3, 4. Drawing 1 to 6 therefore
    // gives two threes at 10 and one four at 140, 160 in all, against 3 x 1,25 = 3,75 staked.
    enter({1, 2, 3, 40, 41, 42, 1, 2, 3, 43, 44, 45, 1, 2, 3, 4, 46, 47});
    drawNumbers({1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(text(id::DrawWinnings), "160");
    EXPECT_EQ(text(id::TotalWinnings), "160");
    EXPECT_EQ(text(id::TotalStake), "3,75");
    EXPECT_EQ(text(id::ProfitOrLoss), "156,25");
    EXPECT_EQ(game.control(id::ProfitOrLoss).fore, ColorRole::NoLoss);
}

TEST_F(Ledger, QuotaChangeRepricesEarlierWinsAndMoreRowsRepriceEarlierDraws) {
    fillRows(1);
    drawNumbers({1, 2, 3, 30, 31, 32, 33});
    // The earlier win is booked again at the new quota: after the next miss the total is 12, not
    // 10, and 12 - 2 x 1,25 = 9,5.
    game.editText(id::quotaField(0), "12,00");
    drawNumbers(kMiss);
    EXPECT_EQ(text(id::TotalWinnings), "12");
    EXPECT_EQ(text(id::ProfitOrLoss), "9,5");
    enter({7, 8, 9, 10, 11, 12});
    drawNumbers(kMiss);
    EXPECT_EQ(text(id::TotalStake), "7,5");  // 2 rows x 1,25 x 3 draws
}

TEST_F(Ledger, ExactZeroKeepsTheColourItHad) {
    fillRows(1);
    // At quota 2,5, one miss and one three-correct draw bring both the stake and the winnings to
    // 2,5.
    game.editText(id::quotaField(0), "2,5");
    drawNumbers(kMiss);
    drawNumbers({1, 2, 3, 30, 31, 32, 33});  // -2,5 + 2,5
    EXPECT_EQ(text(id::ProfitOrLoss), "0");
    // An exact zero is neither a gain nor a loss, so the colour set by the earlier -1,25 stays.
    EXPECT_EQ(game.control(id::ProfitOrLoss).fore, ColorRole::Loss);

    // After the reset the colour starts as no loss, so the zero that follows keeps that colour.
    game.resetBalance();
    game.editText(id::quotaField(0), "1,25");
    drawNumbers({1, 2, 3, 30, 31, 32, 33});  // 0 after 0 with black
    game.editText(id::quotaField(0), "0,625");
    drawNumbers({1, 2, 3, 30, 31, 32, 33});  // 2 x 0,625 - 2 x 1,25 < 0 ... then positive
    game.editText(id::quotaField(0), "5");
    drawNumbers(kMiss);  // 2 x 5 - 3 x 1,25 > 0
    EXPECT_EQ(game.control(id::ProfitOrLoss).fore, ColorRole::NoLoss);
    game.editText(id::quotaField(0), "1,875");
    drawNumbers(kMiss);  // 2 x 1,875 - 4 x 1,25 ... -1,25
    game.editText(id::quotaField(0), "2,5");
    drawNumbers(kMiss);  // 2 x 2,5 - 5 x 1,25 = -1,25; set up a positive then exact 0
    game.editText(id::quotaField(0), "10");
    drawNumbers(kMiss);
    // 2 x 10 - 6 x 1,25 = 12,5 turns the colour back to no loss before the exact zero.
    EXPECT_EQ(game.control(id::ProfitOrLoss).fore, ColorRole::NoLoss);
    game.editText(id::quotaField(0), "4,375");  // 2 x 4,375 = 8,75 = 7 x 1,25
    drawNumbers(kMiss);
    EXPECT_EQ(text(id::ProfitOrLoss), "0");
    EXPECT_EQ(game.control(id::ProfitOrLoss).fore, ColorRole::NoLoss);
}

TEST_F(Ledger, BalanceResetZeroesLedgerAndCalendarButKeepsTheRest) {
    fillRows(1);
    drawNumbers({1, 2, 3, 30, 31, 32, 33});
    drawNumbers(kMiss);
    game.resetBalance();
    for (const Id c : {id::Weeks, id::Years, id::TotalStake, id::TotalWinnings, id::ProfitOrLoss})
        EXPECT_EQ(text(c), "0");
    // All six class counters are zeroed along with the ledger.
    for (int cls = 0; cls < 6; ++cls) EXPECT_EQ(text(id::classLabel(cls)), "0");
    EXPECT_EQ(game.control(id::ProfitOrLoss).fore, ColorRole::NoLoss);
    EXPECT_EQ(text(id::DrawWinnings), "0");
    // The number statistics survive the reset: 20 was drawn once, in the kMiss draw.
    EXPECT_EQ(text(id::statBox(20)), "1");
    EXPECT_EQ(text(id::StakePerDraw), "1,25");
    drawNumbers(kMiss);
    // Counting restarts from zero, so one draw after the reset is week 1 of year 0.
    EXPECT_EQ(text(id::Weeks), "1");
    EXPECT_EQ(text(id::Years), "0");
    EXPECT_EQ(text(id::TotalStake), "1,25");
}

TEST_F(Ledger, QuotaThatCannotBeBookedRejectsTheDrawLikeAFailedCheck) {
    fillRows(1);
    drawNumbers(kMiss);
    struct Case {
        int field;
        std::string text;
        const char* message;
    };
    // No number at all, or one that a win could push beyond the balance's range.
    for (const Case& c :
         {Case{0, "abc", "Ungültige Gewinnquote bei Drei Richtigen !"},
          Case{4, "1.5", "Ungültige Gewinnquote bei Fünf Richtigen + Zusatzzahl !"},
          Case{5, "1000000000000000", "Gewinnquote zu hoch bei Sechs Richtigen !"},
          Case{2, std::string(5000, '9'), "Ungültige Gewinnquote bei Vier Richtigen !"},
          Case{1, "", "Ungültige Gewinnquote bei Drei Richtigen + Zusatzzahl !"}}) {
        // Each case starts from the same one-row ticket and one past draw. The week count and the
        // first drawn box must therefore still show that earlier draw.
        host.messages.clear();
        const std::string saved = text(id::quotaField(c.field));
        // The quota is read only when the draw is made, so the bad text is accepted into the field
        // and then rejected by draw().
        game.editText(id::quotaField(c.field), c.text);
        game.draw();
        // The test expects exactly one message, naming the win class whose quota failed, and no
        // draw. A dot as the decimal mark, an empty field and 5000 digits all count as unreadable.
        EXPECT_EQ(host.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(text(id::Weeks), "1");
        EXPECT_EQ(text(id::drawBox(1)), "20");
        // The field is restored so that the next case fails only on its own quota.
        game.editText(id::quotaField(c.field), saved);
    }
    // Line breaks and blanks around a quota are fine; a negative quota is taken as it reads.
    game.editText(id::quotaField(0), "\r\n -3,5 \r\n\r\n");
    host.messages.clear();
    drawNumbers({1, 2, 3, 30, 31, 32, 33});
    EXPECT_TRUE(host.messages.empty());
    // The win is booked at -3,5 once the surrounding blanks and line breaks are dropped.
    EXPECT_EQ(text(id::DrawWinnings), "-3,5");
}

// The range check counts the rows on the ticket: 10^14 for six correct fits one row's win but not
// the wins of twelve rows in one draw.
TEST_F(Ledger, HugeQuotaIsRefusedOnlyWhenTheRowsOnTheTicketCouldOverflow) {
    game.editText(id::quotaField(5), "100000000000000");
    fillRows(1);
    drawNumbers(kMiss);
    drawNumbers({1, 2, 3, 4, 5, 6, 7});
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(text(id::Weeks), "2");
    EXPECT_EQ(text(id::DrawWinnings), "100000000000000");
    EXPECT_EQ(text(id::TotalWinnings), "100000000000000");
    // With one row, 10^14 is won and the profit is 10^14 - 2 x 1,25 = 99999999999997,5.
    EXPECT_EQ(text(id::ProfitOrLoss), "99999999999997,5");

    fillRows(12);
    host.messages.clear();
    game.draw();
    // With twelve rows the same quota is refused, and neither the week count nor the total
    // winnings move.
    EXPECT_EQ(host.messages, std::vector<std::string>{"Gewinnquote zu hoch bei Sechs Richtigen !"});
    EXPECT_EQ(text(id::Weeks), "2");
    EXPECT_EQ(text(id::TotalWinnings), "100000000000000");
}

TEST_F(Ledger, StakeWhoseTotalWouldLeaveTheRangeRejectsTheDraw) {
    game.editText(id::StakePerGame, "76861433640456");  // twelvefold still fits
    fillRows(12);
    // Filling twelve rows with this stake gives no message, so the refusal comes only at the draw.
    ASSERT_TRUE(host.messages.empty());
    game.draw();
    EXPECT_EQ(host.messages, std::vector<std::string>{"Ungültiger Einsatz pro Spiel !"});
    // No week is counted for the refused draw.
    EXPECT_EQ(text(id::Weeks), "0");
}

}  // namespace
}  // namespace ks::testing
