#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

#include "engine/sizes.h"

namespace ks {

// The draws the frequency counters have counted: each adds 1 to six of them.
inline std::int64_t countedDraws(const std::array<std::int64_t, kNumbers>& frequencies) {
    return std::accumulate(frequencies.begin(), frequencies.end(), std::int64_t{0}) / kMainNumbers;
}

// What each counter should show on average: 6 x draws / 49.
inline double expectedFrequency(std::int64_t draws) {
    return static_cast<double>(kMainNumbers) * static_cast<double>(draws) / kNumbers;
}

// The largest minus the smallest count over their expectation; 0 before the first draw.
inline double relativeSpread(const std::array<std::int64_t, kNumbers>& frequencies) {
    const double expected = expectedFrequency(countedDraws(frequencies));
    if (expected <= 0) return 0;
    const auto [low, high] = std::minmax_element(frequencies.begin(), frequencies.end());
    return static_cast<double>(*high - *low) / expected;
}

}  // namespace ks
