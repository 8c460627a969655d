#include "game/evaluation.h"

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
    EXPECT_EQ(figure(e.balance, "Ziehungen seit Bilanz löschen"), "5200");
    EXPECT_EQ(figure(e.balance, "Gewinn / Verlust"), text::formatCurrency(ledger.back()) + " DM");
    EXPECT_EQ(
        figure(e.balance, "Bester Stand").rfind(text::formatCurrency(*best) + " DM (Jahr ", 0), 0u);
    for (int cls = 0; cls < kPrizeClasses; ++cls)
        EXPECT_EQ(e.classes[static_cast<std::size_t>(cls)].won, game.text(id::classLabel(cls)));

    // The frequencies were never reset: their spread has a point for every draw since the start.
    const auto& counts = game.state().frequencies;
    EXPECT_EQ(game.spreadHistory().count(), 5900);
    const auto [low, high] = std::minmax_element(counts.begin(), counts.end());
    EXPECT_DOUBLE_EQ(game.spreadHistory().buckets().back().last,
                     static_cast<double>(*high - *low) / (6.0 * 5900 / 49));
    EXPECT_EQ(figure(e.frequencies, "Ziehungen in der Statistik"), "5900");
    game.resetStatistics();
    EXPECT_EQ(game.spreadHistory().count(), 0);
}

using EvaluationTexts = GameFixture;

TEST_F(EvaluationTexts, TheoryFollowsTheRowsAndTheQuotasInForce) {
    fillRows(1);
    Evaluation e = evaluate(game);
    ASSERT_TRUE(e.expectedPerDraw);
    EXPECT_NEAR(*e.expectedPerDraw, 10145800.0 / 13983816 - 1.25, 1e-12);
    EXPECT_EQ(figure(e.balance, "Auszahlung im Mittel"), "0,73 DM je Reihe (58 % des Einsatzes)");
    EXPECT_EQ(e.classes[5].chance, "1 zu 13983816");
    EXPECT_EQ(e.classes[5].waiting, "268920 Jahre");
    EXPECT_EQ(e.classes[0].chance, "1 zu 60,9");
    EXPECT_EQ(e.classes[0].hundredYears, "über 99,9 %");
    EXPECT_EQ(e.classes[5].hundredYears, "0,037 %");
    EXPECT_EQ(e.classes[0].expected, "0");  // no draw yet

    fillRows(12);
    e = evaluate(game);
    EXPECT_EQ(e.classes[5].waiting, "22410 Jahre");
    EXPECT_EQ(e.classes[5].hundredYears, "0,45 %");
    EXPECT_EQ(e.classes[0].waiting, "5,08 Wochen");  // 13983816 / 229600 / 12 draws

    // An edited quota counts at once, before any draw; a quota that is no amount shows no figure.
    game.editText(id::quotaField(5), "3600000");
    EXPECT_NEAR(*evaluate(game).expectedPerDraw - *e.expectedPerDraw, 12 * 1800000.0 / 13983816,
                1e-9);
    game.editText(id::quotaField(5), "viel");
    e = evaluate(game);
    EXPECT_FALSE(e.expectedPerDraw);
    EXPECT_EQ(figure(e.balance, "Zu erwarten"), "–");
}

TEST_F(EvaluationTexts, BestAndWorstNameTheirWeek) {
    fillRows(1);
    const std::initializer_list<int> kMiss{20, 21, 22, 23, 24, 25, 26};
    for (int i = 0; i < 53; ++i) drawNumbers(kMiss);
    drawNumbers({1, 2, 3, 4, 30, 31, 32});  // 140 DM in draw 54: week 2 of year 1
    const Evaluation e = evaluate(game);
    EXPECT_EQ(e.classes[5].expected, "0,0000039");  // 54 / 13983816: small, but not 0
    EXPECT_EQ(figure(e.balance, "Bester Stand"), "72,5 DM (Jahr 1, Woche 2)");
    EXPECT_EQ(figure(e.balance, "Schlechtester Stand"), "-66,25 DM (Jahr 1, Woche 1)");
    EXPECT_EQ(figure(e.balance, "Gewinn / Verlust"), "72,5 DM");
}

}  // namespace
}  // namespace ks::testing
