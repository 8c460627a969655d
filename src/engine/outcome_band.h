#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <vector>

#include "engine/sizes.h"
#include "engine/ticket_outcomes.h"

namespace ks {

// The balance of many players who all play one ticket at the same quotas from the same start,
// drawn at random from the ticket's exact outcomes: the typical course beside the mean. Per
// checkpoint the 10 %, 50 % and 90 % quantiles, the share of players ahead, and 1001 quantiles
// to place one player's balance among them.
struct OutcomeBand {
    struct Point {
        std::int64_t draw = 0;
        double low = 0;                 // 10 % of the players end below
        double median = 0;              // half of them
        double high = 0;                // 90 %
        double ahead = 0;               // the share with a balance above 0
        std::vector<double> quantiles;  // from 0 ‰ to 1000 ‰
    };
    std::vector<Point> points;  // every week of the first year, then every year or more
    int players = 0;

    // The standard error of a share read from these players, at most: 0.5 / root of the players.
    double shareError() const;
    // The share of players whose balance after `draw` draws is below `balance`; between two
    // checkpoints read from both, the balance moved by the stakes in between. Empty beyond the
    // last checkpoint.
    std::optional<double> shareBelow(std::int64_t draw, double balance) const;
    const Point* at(std::int64_t draw) const;
};

struct BandRequest {
    std::array<double, kPrizeClasses> quotas{};
    double stakePerDraw = 0;
    int years = 100;  // how far the players play
    int players = 40000;
    std::uint64_t seed = 1;
    unsigned threads = 1;  // simulating players side by side
};

// Empty when asked to stop before the end.
std::optional<OutcomeBand> simulateOutcomeBand(const TicketOutcomes& outcomes,
                                               const BandRequest& request,
                                               std::stop_token stop = {});

}  // namespace ks
