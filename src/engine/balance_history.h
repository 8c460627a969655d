#pragma once

#include <cstdint>
#include <optional>

#include "engine/currency.h"
#include "engine/thinned_series.h"

namespace ks {

// The profit or loss after every draw since the start or the last balance reset: the ledger's own
// exact figures for the latest, best and worst balance, and a thinned curve to draw; beside it
// what the game played was expected to bring, summed draw by draw with the ticket and the quotas
// in force at each draw.
class BalanceHistory {
  public:
    struct Mark {
        Currency balance;
        std::int64_t draw = 0;  // 1 for the first draw after the start or the reset
    };

    // After a booked draw, with the profit or loss the ledger has just written and the expected
    // result of that draw (negative: a loss).
    void record(Currency balance, double expectedOfDraw);
    void clear();

    std::int64_t draws() const { return curve_.count(); }
    std::optional<Mark> latest() const { return latest_; }
    // The first draw that reached the highest and the lowest balance.
    std::optional<Mark> best() const { return best_; }
    std::optional<Mark> worst() const { return worst_; }
    const ThinnedSeries& curve() const { return curve_; }
    // The sum of the expected results of the draws so far, and its curve.
    double expected() const { return expected_; }
    const ThinnedSeries& expectedCurve() const { return expectedCurve_; }

  private:
    std::optional<Mark> latest_, best_, worst_;
    ThinnedSeries curve_;
    double expected_ = 0;
    ThinnedSeries expectedCurve_;
};

}  // namespace ks
