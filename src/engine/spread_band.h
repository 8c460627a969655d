#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>
#include <vector>

namespace ks {

// What the spread of the frequencies (largest minus smallest count over their expectation) looks
// like for fair draws: many sequences of draws simulated, and per checkpoint the mean spread and
// the spread that 10 % and 90 % of the sequences stay below. A spread inside the band is normal.
struct SpreadBand {
    struct Point {
        std::int64_t draw = 0;
        double low = 0, mean = 0, high = 0;
    };
    std::vector<Point> points;  // about 20 checkpoints per tenfold of draws, from 1 to the last
    int sequences = 0;
};

// Empty when asked to stop before the end.
std::optional<SpreadBand> simulateSpreadBand(std::int64_t draws, int sequences, std::uint64_t seed,
                                             std::stop_token stop = {});

}  // namespace ks
