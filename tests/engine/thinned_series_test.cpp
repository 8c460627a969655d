/*
 * Checks ThinnedSeries against a plain vector of the same values. The series holds at most a given
 * number of buckets, each standing for `width` consecutive values. Its columns pool those buckets
 * for a chart of a given pixel count. BalanceHistory is tested alongside for its best, worst and
 * latest draw and for its expected sum.
 */
#include "engine/thinned_series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/balance_history.h"

namespace ks {
namespace {

// Each bucket must hold exactly the lowest, highest and last of the values it stands for.
void expectBucketsMatch(const ThinnedSeries& series, const std::vector<double>& values) {
    // Bucket i covers the values from i * width up to (i + 1) * width, and the last bucket may
    // hold fewer. The count is therefore a ceiling division: 9 values of width 2 give (9 + 1) / 2
    // = 5 buckets, the fifth holding one value.
    ASSERT_EQ(series.count(), static_cast<std::int64_t>(values.size()));
    const auto width = static_cast<std::size_t>(series.width());
    ASSERT_EQ(series.buckets().size(), (values.size() + width - 1) / width);
    for (std::size_t i = 0; i < series.buckets().size(); ++i) {
        const auto begin = values.begin() + static_cast<std::ptrdiff_t>(i * width);
        const auto end =
            values.begin() + static_cast<std::ptrdiff_t>(std::min(values.size(), (i + 1) * width));
        const ThinnedSeries::Bucket& b = series.buckets()[i];
        EXPECT_EQ(b.low, *std::min_element(begin, end)) << "bucket " << i;
        EXPECT_EQ(b.high, *std::max_element(begin, end)) << "bucket " << i;
        EXPECT_EQ(b.last, *(end - 1)) << "bucket " << i;
    }
}

// Lengths 7, 8, 9, 1023 and 1025 sit just below, at and above the capacities 8 and 1024, where the
// series must widen its buckets. Length 0 checks an empty series.
TEST(ThinnedSeries, BucketsKeepEveryPeakWhateverTheLength) {
    for (const std::size_t capacity : {2u, 8u, 1024u}) {
        for (const int length : {0, 1, 7, 8, 9, 1023, 1025, 5200, 52000}) {
            ThinnedSeries series(capacity);
            std::vector<double> values;
            for (int i = 0; i < length; ++i) {
                // The amplitude of sin(i * 0.37) * i grows with i, and every 97th value gets a
                // spike of 500. A merge that dropped a low or high would show up here.
                const double v = std::sin(i * 0.37) * i + (i % 97 == 0 ? 500 : 0);
                values.push_back(v);
                series.add(v);
            }
            SCOPED_TRACE(::testing::Message() << capacity << " buckets, " << length << " values");
            expectBucketsMatch(series, values);
            EXPECT_LE(series.buckets().size(), capacity);
        }
    }
}

// Pooled for a chart of a given width, the columns still show every peak and the last value,
// cover the values without gap, and are never more than the chart has pixels.
TEST(ThinnedSeries, ColumnsKeepEveryPeakInAtMostTheGivenNumber) {
    for (const int length : {1, 9, 300, 5200}) {
        for (const double span : {0.0, 52.0, 6000.0}) {
            for (const int pixels : {1, 7, 400, 2000}) {
                ThinnedSeries series(1024);
                std::vector<double> values;
                for (int i = 0; i < length; ++i) {
                    values.push_back(std::sin(i * 0.37) * i + (i % 97 == 0 ? 500 : 0));
                    series.add(values.back());
                }
                SCOPED_TRACE(::testing::Message()
                             << length << " values, span " << span << ", " << pixels << " px");
                // Whatever the span and pixel count, the columns must number at most the pixels
                // and at most the buckets. They must also tile indexes 0 to length, each `from`
                // equal to the previous `to`.
                const auto columns = series.columns(span, pixels);
                ASSERT_FALSE(columns.empty());
                EXPECT_LE(columns.size(), static_cast<std::size_t>(pixels));
                EXPECT_LE(columns.size(), series.buckets().size());
                EXPECT_EQ(columns.front().from, 0);
                EXPECT_EQ(columns.back().to, length);
                double low = columns.front().values.low, high = columns.front().values.high;
                for (std::size_t c = 1; c < columns.size(); ++c) {
                    EXPECT_EQ(columns[c].from, columns[c - 1].to);
                    low = std::min(low, columns[c].values.low);
                    high = std::max(high, columns[c].values.high);
                }
                EXPECT_EQ(low, *std::min_element(values.begin(), values.end()));
                EXPECT_EQ(high, *std::max_element(values.begin(), values.end()));
                EXPECT_EQ(columns.back().values.last, values.back());
            }
        }
    }
    // A series that never received a value yields no columns at all.
    EXPECT_TRUE(ThinnedSeries().columns(10, 100).empty());
}

// After 100 values in 4 buckets the width has grown past 1. Clearing must reset it, so a single
// value sits in a bucket of its own.
TEST(ThinnedSeries, ClearStartsAgainAtWidthOne) {
    ThinnedSeries series(4);
    for (int i = 0; i < 100; ++i) series.add(i);
    series.clear();
    series.add(3);
    EXPECT_EQ(series.count(), 1);
    EXPECT_EQ(series.width(), 1);
    expectBucketsMatch(series, {3});
}

// Records six balances, each with -0.5 as its second argument, so expected() sums to 6 * -0.5 =
// -3. Draws count from 1. Best is 10 at draw 2 and not at draw 3, and worst is -20 at draw 4 and
// not at draw 6, because ties keep the earlier draw.
TEST(BalanceHistory, BestAndWorstKeepTheFirstDrawThatReachedThem) {
    BalanceHistory history;
    EXPECT_FALSE(history.best());
    for (const int raw : {-5, 10, 10, -20, 3, -20}) history.record(Currency::whole(raw), -0.5);
    EXPECT_EQ(history.draws(), 6);
    EXPECT_EQ(history.best()->balance, Currency::whole(10));
    EXPECT_EQ(history.best()->draw, 2);
    EXPECT_EQ(history.worst()->balance, Currency::whole(-20));
    EXPECT_EQ(history.worst()->draw, 4);
    EXPECT_EQ(history.latest()->draw, 6);
    EXPECT_DOUBLE_EQ(history.expected(), -3);
    EXPECT_EQ(history.expectedCurve().count(), 6);
    history.clear();
    EXPECT_EQ(history.draws(), 0);
    EXPECT_FALSE(history.latest() || history.best() || history.worst());
    EXPECT_EQ(history.expected(), 0);
    EXPECT_EQ(history.expectedCurve().count(), 0);
}

}  // namespace
}  // namespace ks
