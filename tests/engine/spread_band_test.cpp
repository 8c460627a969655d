#include "engine/spread_band.h"

#include <gtest/gtest.h>

namespace ks {
namespace {

TEST(SpreadBand, StartsAtItsOnlyValueAndNarrowsWithTheDraws) {
    const auto band = simulateSpreadBand(5200, 500, 1);
    ASSERT_TRUE(band);
    ASSERT_FALSE(band->points.empty());
    // After one draw six counts are 1 and the rest 0: (1 - 0) / (6 / 49), always.
    const SpreadBand::Point& first = band->points.front();
    EXPECT_EQ(first.draw, 1);
    EXPECT_DOUBLE_EQ(first.low, 49.0 / 6);
    EXPECT_DOUBLE_EQ(first.high, 49.0 / 6);
    EXPECT_EQ(band->points.back().draw, 5200);
    for (const SpreadBand::Point& p : band->points) {
        EXPECT_LE(p.low, p.high);
        // After six draws a spread of 3 against 0 (408 %) is normal.
        if (p.draw == 6) {
            EXPECT_LE(p.low, 4.09);
            EXPECT_GE(p.high, 4.08);
        }
    }
    EXPECT_LT(band->points.back().high, 0.3);
}

}  // namespace
}  // namespace ks
