#include "engine/odds.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numeric>

namespace ks {
namespace {

// Counts the winning rows by trying every row of six numbers against the draw 1..6 with the
// Zusatzzahl 7: the classes by their rule, independent of the program's formulas.
std::array<std::int64_t, kPrizeClasses> countByEnumeration() {
    std::array<std::int64_t, kPrizeClasses> counts{};
    std::array<int, 6> n{};
    const auto classOf = [](int main, bool extra) {
        if (main == 6) return 5;
        if (main == 5) return extra ? 4 : 3;
        if (main == 4) return 2;
        if (main == 3) return extra ? 1 : 0;
        return -1;
    };
    for (n[0] = 1; n[0] <= 44; ++n[0])
        for (n[1] = n[0] + 1; n[1] <= 45; ++n[1])
            for (n[2] = n[1] + 1; n[2] <= 46; ++n[2])
                for (n[3] = n[2] + 1; n[3] <= 47; ++n[3])
                    for (n[4] = n[3] + 1; n[4] <= 48; ++n[4])
                        for (n[5] = n[4] + 1; n[5] <= 49; ++n[5]) {
                            int main = 0;
                            bool extra = false;
                            for (const int x : n) {
                                main += x <= 6;
                                extra = extra || x == 7;
                            }
                            if (const int cls = classOf(main, extra); cls >= 0)
                                ++counts[static_cast<std::size_t>(cls)];
                        }
    return counts;
}

TEST(Odds, WinningRowsMatchEveryRowTriedAgainstADraw) {
    const auto counts = countByEnumeration();
    for (std::size_t c = 0; c < counts.size(); ++c)
        EXPECT_EQ(odds::kWinningRows[c], counts[c]) << "class " << c;
    EXPECT_EQ(odds::kRowsPossible, 13983816);
    // The well-known shares: 1 in 13983816 for six, 1 in 57 for any win.
    const std::int64_t anyWin = std::accumulate(counts.begin(), counts.end(), std::int64_t{0});
    EXPECT_EQ(anyWin, 260624);
}

Currency wholeDm(std::int64_t whole) {
    return Currency::whole(whole);
}

TEST(Odds, ExpectedPayoutIsTheExactSumOverTheQuotas) {
    struct Case {
        std::array<Currency, kPrizeClasses> quotas;
        std::int64_t dmTimesRows;  // sum of quota x winning rows, in whole DM
    };
    const Case cases[] = {
        // The quotas of 1997: 229600 x 10 + 17220 x 75 + 13545 x 140 + 252 x 8500
        // + 6 x 120000 + 1 x 1800000.
        {{wholeDm(10), wholeDm(75), wholeDm(140), wholeDm(8500), wholeDm(120000), wholeDm(1800000)},
         10145800},
        {{wholeDm(12), wholeDm(75), wholeDm(140), wholeDm(8500), wholeDm(120000), wholeDm(1800000)},
         10145800 + 229600 * 2},
        {{wholeDm(0), wholeDm(0), wholeDm(0), wholeDm(0), wholeDm(0), wholeDm(1)}, 1},
        {{}, 0},
    };
    for (const Case& c : cases) {
        const auto payout = odds::expectedPayoutPerRow(c.quotas);
        ASSERT_TRUE(payout);
        EXPECT_EQ(payout->denominator, odds::kRowsPossible * Currency::kScale);
        EXPECT_EQ(payout->numerator, c.dmTimesRows * Currency::kScale);
    }
    const auto defaults = odds::expectedPayoutPerRow(cases[0].quotas);
    EXPECT_NEAR(defaults->toDouble(), 0.72554, 5e-6);       // DM per row and draw
    EXPECT_NEAR(defaults->toDouble() / 1.25, 0.580, 5e-4);  // share of the stake paid back
    EXPECT_NEAR(12 * 52 * (1.25 - defaults->toDouble()), 327.3, 0.05);  // a full ticket's year

    const Currency huge = Currency::fromRaw(INT64_MAX / 2);
    EXPECT_FALSE(odds::expectedPayoutPerRow({huge, huge, huge, huge, huge, huge}));
}

TEST(Odds, WaitingTimeAndHundredYearChance) {
    struct Case {
        int cls, rows;
        double waitingYears, hundredYears;
    };
    // 1 - (1 - p)^n computed the plain way, in long double to keep the small chances.
    const auto chance = [](long double p, int n) {
        return static_cast<double>(1 - std::pow(1 - p, static_cast<long double>(n)));
    };
    for (const Case c :
         {Case{5, 1, 13983816.0 / 52, chance(1 / 13983816.0L, 5200)},
          Case{5, 12, 13983816.0 / 52 / 12, chance(1 / 13983816.0L, 12 * 5200)},
          Case{0, 1, 13983816.0 / 229600 / 52, chance(229600 / 13983816.0L, 5200)},
          Case{3, 12, 13983816.0 / 252 / 52 / 12, chance(252 / 13983816.0L, 12 * 5200)}}) {
        const odds::ClassOutlook o = odds::outlook(c.cls, c.rows, 5200);
        EXPECT_NEAR(o.waitingYears, c.waitingYears, c.waitingYears * 1e-12);
        EXPECT_NEAR(o.chanceInHundredYears, c.hundredYears, 1e-12);
        EXPECT_NEAR(o.expectedWins, 5200.0 * c.rows * odds::probability(c.cls), 1e-9);
    }
    EXPECT_NEAR(odds::outlook(5, 1, 0).waitingYears, 268919.5, 0.1);
    EXPECT_NEAR(odds::outlook(5, 12, 0).waitingYears, 22410.0, 0.1);
    EXPECT_TRUE(std::isinf(odds::outlook(5, 0, 0).waitingYears));
    EXPECT_EQ(odds::outlook(5, 0, 0).chanceInHundredYears, 0);
}

}  // namespace
}  // namespace ks
