#include "game/evaluation.h"
#include "game/evaluation_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/number_text.h"
#include "engine/xoshiro_random.h"
#include "game/game.h"
#include "support/game_fixture.h"

namespace ks::testing {
namespace {

std::string figure(const std::vector<Evaluation::Figure>& figures, std::string_view label) {
    for (const auto& f : figures)
        if (f.label == label) return f.value;
    ADD_FAILURE() << "no figure " << label;
    return {};
}

// The real generator with a fixed seed: a repeatable run of real draws.
class SeededRun : public ::testing::Test {
  protected:
    RecordingHost host;
    XoshiroRandom random{20261213};
    FixedClock clock;
    Game game{host, random, clock};
    std::vector<Currency> ledger;  // the profit or loss the main window showed after each draw

    // Ticks as the run's timer does, `draws` times or until the run halts; after each draw the
    // ledger's own figure, read back from its display.
    void tick(int draws) {
        for (int i = 0; i < draws && game.control(id::RunTimer).enabled; ++i) {
            game.tick();
            ledger.push_back(*text::readAmount(game.text(id::ProfitOrLoss)));
        }
    }
};

TEST_F(SeededRun, CurveFollowsTheLedgerThroughResetQuotaChangeAndHundredYearStop) {
    for (int k = 0; k < 72; ++k) game.pressKey(k % 49 + 1);
    game.chooseAuto();
    game.runModeCommand(modes::Command::Start);
    tick(700);
    ASSERT_EQ(game.balanceHistory().draws(), 700);

    game.resetBalance();  // a new curve
    ledger.clear();
    EXPECT_EQ(game.balanceHistory().draws(), 0);
    EXPECT_FALSE(game.balanceHistory().best());
    tick(300);
    game.editText(id::quotaField(0), "30,00");  // the next draw prices every 3-correct win anew
    tick(6000);
    EXPECT_FALSE(game.control(id::RunTimer).enabled);  // the 100-year limit stopped the run
    ASSERT_EQ(ledger.size(), 5200u);

    const BalanceHistory& history = game.balanceHistory();
    EXPECT_EQ(history.draws(), 5200);
    EXPECT_EQ(history.latest()->balance, ledger.back());
    const auto best = std::max_element(ledger.begin(), ledger.end());  // the first of equals
    const auto worst = std::min_element(ledger.begin(), ledger.end());
    EXPECT_EQ(history.best()->balance, *best);
    EXPECT_EQ(history.best()->draw, best - ledger.begin() + 1);
    EXPECT_EQ(history.worst()->balance, *worst);
    EXPECT_EQ(history.worst()->draw, worst - ledger.begin() + 1);
    EXPECT_GT(ledger[300].raw() - ledger[299].raw(), 0) << "the quota change lifts the curve";

    const ThinnedSeries& curve = history.curve();
    const auto width = static_cast<std::size_t>(curve.width());
    for (std::size_t i = 0; i < curve.buckets().size(); ++i) {
        const auto from = ledger.begin() + static_cast<std::ptrdiff_t>(i * width);
        const auto to =
            ledger.begin() + static_cast<std::ptrdiff_t>(std::min(ledger.size(), (i + 1) * width));
        EXPECT_EQ(curve.buckets()[i].low, std::min_element(from, to)->toDouble());
        EXPECT_EQ(curve.buckets()[i].high, std::max_element(from, to)->toDouble());
        EXPECT_EQ(curve.buckets()[i].last, (to - 1)->toDouble());
    }

    // The figures the window shows come from the same ledger.
    const Evaluation e = evaluate(game);
    EXPECT_EQ(figure(e.balance, "Ziehungen seit „Bilanz löschen“"), "5.200");
    EXPECT_EQ(figure(e.balance, "Gewinn / Verlust"),
              text::groupThousands(text::formatCurrency(ledger.back())) + " DM");
    EXPECT_EQ(figure(e.balance, "Höchster Stand")
                  .rfind(text::groupThousands(text::formatCurrency(*best)) + " DM (nach ", 0),
              0u);
    for (int cls = 0; cls < kPrizeClasses; ++cls)
        EXPECT_EQ(e.classes[static_cast<std::size_t>(cls)].won,
                  text::groupThousands(
                      text::formatCurrency(*text::readAmount(game.text(id::classLabel(cls))))));

    // The frequencies were never reset: their spread has a point for every draw since the start.
    const auto& counts = game.state().frequencies;
    EXPECT_EQ(game.spreadHistory().count(), 5900);
    const auto [low, high] = std::minmax_element(counts.begin(), counts.end());
    EXPECT_DOUBLE_EQ(game.spreadHistory().buckets().back().last,
                     static_cast<double>(*high - *low) / (6.0 * 5900 / 49));
    EXPECT_EQ(figure(e.frequencies, "Ziehungen in der Statistik"), "5.900");
    game.resetStatistics();
    EXPECT_EQ(game.spreadHistory().count(), 0);
}

using EvaluationTexts = GameFixture;

// The ticket's own outcomes, counted here for the rows on it.
TicketOutcomes outcomesOf(const Game& game) {
    return *countTicketOutcomes(game.ticketRows(), {}, 2);
}

TEST_F(EvaluationTexts, TheoryFollowsTheRowsAndTheQuotasInForce) {
    fillRows(1);
    TicketOutcomes outcomes = outcomesOf(game);
    Evaluation e = evaluate(game, {&outcomes, nullptr});
    EXPECT_EQ(figure(e.balance, "Auszahlung im Mittel"), "0,73 DM je Reihe (58 % des Einsatzes)");
    EXPECT_EQ(e.classes[5].chance, "1 zu 13.983.816");
    EXPECT_EQ(e.classes[5].waiting, "268.920 Jahre");
    EXPECT_EQ(e.classes[0].chance, "1 zu 60,9");
    EXPECT_EQ(e.classes[0].waiting, "1,2 Jahre");  // 60,9 weeks
    EXPECT_EQ(e.classes[0].hundredYears, "über 99,9 %");
    EXPECT_EQ(e.classes[5].hundredYears, "0,037 %");
    EXPECT_EQ(e.classes[0].expected, "0");  // no draw yet

    // Twelve rows share each draw: the wait is for a draw that brings any of them a win, longer
    // than a twelfth of one row's.
    game.deleteAllNumbers();
    fillRows(12);
    e = evaluate(game, {&outcomes, nullptr});
    EXPECT_EQ(e.classes[0].waiting, "wird berechnet …") << "outcomes of another ticket";
    outcomes = outcomesOf(game);
    e = evaluate(game, {&outcomes, nullptr});
    EXPECT_EQ(e.classes[0].waiting, "6,1 Wochen");    // not 60,9 / 12 = 5,08
    EXPECT_EQ(e.classes[5].waiting, "22.410 Jahre");  // twelve rows never share six correct
    EXPECT_EQ(e.classes[5].hundredYears, "0,45 %");

    // An edited quota counts at once, before any draw; a quota that is no amount shows no figure.
    game.editText(id::quotaField(5), "3600000");
    EXPECT_EQ(figure(evaluate(game).balance, "Auszahlung im Mittel"),
              "0,85 DM je Reihe (68 % des Einsatzes)");
    EXPECT_EQ(evaluate(game).typical[0].value, "wird berechnet …");
    game.editText(id::quotaField(5), "viel");
    EXPECT_EQ(figure(evaluate(game).balance, "Auszahlung im Mittel"), "–");
    EXPECT_EQ(evaluate(game).typical[0].value, "–") << "no band will come";
    game.deleteAllNumbers();
    e = evaluate(game, {&outcomes, nullptr});
    EXPECT_EQ(e.classes[0].waiting, "–");
    EXPECT_EQ(e.typical[0].value, "–");
}

TEST_F(EvaluationTexts, BestAndWorstNameWhenTheyCame) {
    fillRows(1);
    const std::initializer_list<int> kMiss{20, 21, 22, 23, 24, 25, 26};
    for (int i = 0; i < 53; ++i) drawNumbers(kMiss);
    drawNumbers({1, 2, 3, 4, 30, 31, 32});  // 140 DM in draw 54: a year and two weeks
    const Evaluation e = evaluate(game);
    EXPECT_EQ(e.classes[5].expected, "fast 0 (1 zu 259.000)");  // 54 / 13983816
    EXPECT_EQ(figure(e.balance, "Höchster Stand"), "72,5 DM (nach 1 Jahr und 2 Wochen)");
    EXPECT_EQ(figure(e.balance, "Tiefster Stand"), "-66,25 DM (nach 1 Jahr und 1 Woche)");
    EXPECT_EQ(figure(e.balance, "Gewinn / Verlust"), "72,5 DM");
    EXPECT_EQ(figure(e.balance, "Einsätze, wenn gespart"), "67,5 DM");
}

// The expectation is what the game played was expected to bring, draw by draw: a later change of
// the ticket or the quotas does not rewrite it, a balance reset starts it anew.
TEST_F(EvaluationTexts, ExpectationSumsTheDrawsAsPlayed) {
    fillRows(12);
    const std::initializer_list<int> kMiss{44, 45, 46, 47, 48, 49, 43};
    for (int i = 0; i < 10; ++i) drawNumbers(kMiss);
    game.editText(id::quotaField(0), "30");  // three correct: 30 DM from the next draw
    for (int i = 0; i < 5; ++i) drawNumbers(kMiss);
    // Exact: per row and draw sum(winning rows x quota) / 13983816, less 1,25 DM a row.
    const long double defaults = 10145800.0L, raised = defaults + 229600.0L * 20;
    const long double expected =
        10 * 12 * (defaults / 13983816 - 1.25L) + 5 * 12 * (raised / 13983816 - 1.25L);
    EXPECT_NEAR(game.balanceHistory().expected(), static_cast<double>(expected), 1e-9);
    EXPECT_EQ(figure(evaluate(game).balance, "Im Mittel zu erwarten"), "-74,7 DM");

    game.deleteAllNumbers();  // "Alle Zahlen löschen"
    EXPECT_EQ(figure(evaluate(game).balance, "Im Mittel zu erwarten"), "-74,7 DM");
    game.resetBalance();
    EXPECT_EQ(figure(evaluate(game).balance, "Im Mittel zu erwarten"), "0 DM");
    EXPECT_EQ(game.balanceHistory().expectedCurve().count(), 0);
}

TEST_F(EvaluationTexts, SpreadIsItsRealShareAndTiesAreNamed) {
    fillRows(1);
    // Six draws: 1 three times, every other number of 1..31 at most twice, 32..49 never.
    drawNumbers({1, 2, 3, 4, 5, 6, 40});
    drawNumbers({1, 7, 8, 9, 10, 11, 40});
    drawNumbers({1, 12, 13, 14, 15, 16, 40});
    drawNumbers({17, 18, 19, 20, 21, 22, 40});
    drawNumbers({23, 24, 25, 26, 27, 28, 40});
    drawNumbers({29, 30, 31, 2, 3, 4, 40});
    const Evaluation e = evaluate(game);
    EXPECT_EQ(figure(e.frequencies, "Spannweite"), "408 %");  // 3 / (36 / 49)
    EXPECT_EQ(figure(e.frequencies, "Am häufigsten"), "1: 3-mal");
    EXPECT_EQ(figure(e.frequencies, "Am seltensten"), "32 und 17 weitere: nie gezogen");
    EXPECT_EQ(figure(e.frequencies, "Im Mittel zu erwarten je Zahl"), "0,73");
}

TEST(EvaluationNumberForms, GermanFormsForReaders) {
    using namespace evaluation_text;
    struct Case {
        std::string got, want;
    };
    for (const Case& c : {
             Case{rounded(13983816), "13.983.816"},
             Case{rounded(60.905), "60,9"},
             Case{rounded(0.0000072), "0,0000072"},
             Case{amountInDm(-32726.384), "-32.726,38 DM"},
             Case{amountInDm(Currency::whole(-500000)), "-500.000 DM"},
             Case{chance(0.99999), "über 99,9 %"},
             Case{chance(0.000372), "0,037 %"},
             Case{chance(1e-9), "unter 0,001 %"},
             Case{chance(0), "0 %"},
             Case{percent(4.0833), "408 %"},
             Case{percent(0.1604), "16 %"},
             Case{percent(0.058), "5,8 %"},
             Case{percent(123.4), "12.340 %"},
             Case{expectedCount(0.000000072), "fast 0 (1 zu 13.900.000)"},
             Case{expectedCount(3.5), "3,5"},
             Case{waitingTime(1), "1 Woche"},
             Case{waitingTime(6.59), "6,6 Wochen"},
             Case{waitingTime(52), "1 Jahr"},
             Case{waitingTime(13983816), "268.920 Jahre"},
             Case{tick(-1.5000000001, 0.5), "-1,5"},
             Case{tick(0.30000000000000004, 0.1), "0,3"},
             Case{tick(-500000, 100000), "-500.000"},
             Case{afterDraws(1), "nach 1 Woche"},
             Case{afterDraws(5200), "nach 100 Jahren"},
             Case{afterDraws(53), "nach 1 Jahr und 1 Woche"},
             Case{afterDraws(52000 + 104), "nach 1.002 Jahren"},
         })
        EXPECT_EQ(c.got, c.want);
}

}  // namespace
}  // namespace ks::testing
