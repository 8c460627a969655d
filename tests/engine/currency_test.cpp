/*
 * Tests Currency, an amount held as a 64-bit count of ten-thousandths. The checks cover exact
 * sums, differences and products, and rounding from a double to the nearest ten-thousandth. The
 * try forms report overflow by a false result; the operators throw CurrencyOverflow.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/currency.h"

namespace ks {
namespace {

constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
constexpr auto kMin = std::numeric_limits<std::int64_t>::min();

TEST(Currency, SumsAndDifferencesAreExact) {
    const Currency a = Currency::fromRaw(12500);  // 1,25
    EXPECT_EQ((a + a + a).raw(), 37500);
    EXPECT_EQ((a - Currency::whole(2)).raw(), -7500);
    EXPECT_EQ((a * 12).raw(), 150000);
}

TEST(Currency, FromDoubleRoundsToNearestTenThousandthTiesToEven) {
    struct Case {
        double value;
        std::int64_t raw;
    };
    // Ties go to the even count: 0,00025 is 2,5 ten-thousandths and gives 2, 0,00035 gives 4, and
    // -0,00045 gives -4.
    for (const Case c : {Case{1.25, 12500}, Case{0.00025, 2}, Case{0.00035, 4}, Case{-0.00045, -4},
                         Case{2.00004, 20000}, Case{1800000.0 * 3, 54000000000}}) {
        EXPECT_EQ(Currency::tryFromDouble(c.value)->raw(), c.raw) << c.value;
    }
}

TEST(Currency, OverflowIsReportedNeverWrapped) {
    const Currency top = Currency::fromRaw(kMax);
    EXPECT_FALSE(top.tryAdd(Currency::fromRaw(1)));
    EXPECT_FALSE(Currency::fromRaw(kMin).trySubtract(Currency::fromRaw(1)));
    EXPECT_FALSE(top.tryTimes(2));
    // kMax / 1000 whole units would need kMax / 1000 x 10000 ten-thousandths, which is above kMax.
    EXPECT_FALSE(Currency::tryWhole(kMax / 1000));
    // 1e15 is 1e19 ten-thousandths, more than kMax, which is about 9,22e18.
    EXPECT_FALSE(Currency::tryFromDouble(1e15));
    EXPECT_FALSE(Currency::tryFromDouble(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(Currency::tryFromDouble(std::numeric_limits<double>::infinity()));
    EXPECT_THROW(top + Currency::fromRaw(1), CurrencyOverflow);
    EXPECT_THROW(top * 12, CurrencyOverflow);
}

}  // namespace
}  // namespace ks
