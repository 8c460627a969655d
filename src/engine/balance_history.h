#pragma once

#include <cstdint>
#include <optional>

#include "engine/currency.h"
#include "engine/thinned_series.h"

namespace ks {

// The profit or loss after every draw since the start or the last balance reset: the ledger's own
// exact figures for the latest, best and worst balance, and a thinned curve to draw.
class BalanceHistory {
  public:
    struct Mark {
        Currency balance;
        std::int64_t draw = 0;  // 1 for the first draw after the start or the reset
    };

    // After a booked draw, with the profit or loss the ledger has just written.
    void record(Currency balance);
    void clear();

    std::int64_t draws() const { return curve_.count(); }
    std::optional<Mark> latest() const { return latest_; }
    // The first draw that reached the highest and the lowest balance.
    std::optional<Mark> best() const { return best_; }
    std::optional<Mark> worst() const { return worst_; }
    const ThinnedSeries& curve() const { return curve_; }

  private:
    std::optional<Mark> latest_, best_, worst_;
    ThinnedSeries curve_;
};

}  // namespace ks
