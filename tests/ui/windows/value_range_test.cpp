// The scales of the charts of "Auswertung": round ticks that enclose every value.
#include "ui/windows/value_range.h"

#include <gtest/gtest.h>

#include <vector>

namespace ks::ui {
namespace {

TEST(ValueRange, LinearTicksAreRoundStepsEnclosingTheValues) {
    struct Case {
        std::vector<double> values;
        std::vector<double> ticks;
    };
    for (const Case& c : {
             // The first weeks of one row: ticks of 0,5 DM where the range needs them.
             Case{{0, 1.25}, {0, 0.5, 1, 1.5}},
             Case{{0, -0.75, -1.25}, {-1.5, -1, -0.5, 0}},
             Case{{0, -1.25, -2.5}, {-3, -2, -1, 0}},
             // A thousand years with twelve rows.
             Case{{0, -327263.8, -498000}, {-600000, -400000, -200000, 0}},
             Case{{0, 20000, -60000}, {-60000, -40000, -20000, 0, 20000}},
             Case{{}, {0, 0.5, 1}},
         }) {
        ValueRange range(false);
        for (const double v : c.values) range.include(v);
        const std::vector<double> ticks = range.ticks();
        ASSERT_EQ(ticks.size(), c.ticks.size());
        for (std::size_t i = 0; i < ticks.size(); ++i) EXPECT_DOUBLE_EQ(ticks[i], c.ticks[i]);
        EXPECT_DOUBLE_EQ(range.position(ticks.front()), 0);
        EXPECT_DOUBLE_EQ(range.position(ticks.back()), 1);
    }
}

TEST(ValueRange, CountsKeepWholeSteps) {
    ValueRange counts(false);
    counts.setSmallestStep(1);
    counts.include(0);
    counts.include(2);
    EXPECT_EQ(counts.ticks(), (std::vector<double>{0, 1, 2}));
}

TEST(ValueRange, LogarithmicTicksArePowersOfTen) {
    ValueRange wide(true);
    wide.include(8.17);  // 817 % after one draw
    wide.include(0.16);
    EXPECT_EQ(wide.ticks(), (std::vector<double>{0.1, 1, 10}));
    EXPECT_DOUBLE_EQ(wide.stepAt(0.1), 0.1);
    EXPECT_DOUBLE_EQ(wide.position(1), 0.5);
    ValueRange narrow(true);  // within one tenfold: 2 and 5 times too
    narrow.include(0.15);
    narrow.include(0.4);
    EXPECT_EQ(narrow.ticks(), (std::vector<double>{0.1, 0.2, 0.5, 1}));
}

}  // namespace
}  // namespace ks::ui
