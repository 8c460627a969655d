/*
 * Simulates independent sequences of fair draws of six different numbers and records, at
 * logarithmically spaced checkpoints, how far the counts of the 49 numbers have spread. The
 * spreads of all sequences at each checkpoint are sorted into a 10 % value, a mean and a 90 %
 * value.
 */
#include "engine/spread_band.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <random>

#include "engine/frequency_spread.h"
#include "engine/sizes.h"

namespace ks {

namespace {

std::vector<std::int64_t> checkpoints(std::int64_t draws) {
    std::vector<std::int64_t> at;
    // Each step multiplies by 10^(1/20), so about 20 per tenfold. The early values 1, 1.12, 1.26,
    // 1.41 and 1.59 round to 1, 1, 1, 1 and 2, and only increases are kept. For one draw the loop
    // is skipped and only 1 remains.
    for (double d = 1; d < static_cast<double>(draws); d *= std::pow(10.0, 1.0 / 20)) {
        const auto whole = static_cast<std::int64_t>(std::llround(d));
        if (at.empty() || whole > at.back()) at.push_back(whole);
    }
    at.push_back(draws);
    return at;
}

}  // namespace

std::optional<SpreadBand> simulateSpreadBand(std::int64_t draws, int sequences, std::uint64_t seed,
                                             std::stop_token stop) {
    const std::vector<std::int64_t> at = checkpoints(std::max<std::int64_t>(draws, 1));
    std::vector<std::vector<double>> spreads(at.size());
    std::mt19937_64 random(seed);
    std::array<int, kNumbers> pool{};
    for (int s = 0; s < sequences; ++s) {
        if (stop.stop_requested()) return std::nullopt;
        std::array<std::int64_t, kNumbers> counts{};
        std::size_t k = 0;
        for (std::int64_t d = 1; k < at.size(); ++d) {
            // Six different numbers: the first six places of a partial shuffle.
            std::iota(pool.begin(), pool.end(), 0);
            for (int i = 0; i < kMainNumbers; ++i) {
                // A partial Fisher–Yates shuffle: place i takes any of the numbers not yet placed,
                // so the six are different.
                std::uniform_int_distribution<int> pick(i, kNumbers - 1);
                std::swap(pool[static_cast<std::size_t>(i)],
                          pool[static_cast<std::size_t>(pick(random))]);
                ++counts[static_cast<std::size_t>(pool[static_cast<std::size_t>(i)])];
            }
            // Checkpoints strictly increase, so each is reached once, and the loop ends after the
            // last one.
            if (d == at[k]) spreads[k++].push_back(relativeSpread(counts));
        }
    }
    SpreadBand band;
    band.sequences = sequences;
    for (std::size_t k = 0; k < at.size(); ++k) {
        auto& v = spreads[k];
        std::sort(v.begin(), v.end());
        const auto quantile = [&v](double p) {
            // The quantile is taken at the rounded position over the sorted spreads.
            return v[static_cast<std::size_t>(std::llround(p * static_cast<double>(v.size() - 1)))];
        };
        const double mean =
            std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
        band.points.push_back({at[k], quantile(0.1), mean, quantile(0.9)});
    }
    return band;
}

}  // namespace ks
