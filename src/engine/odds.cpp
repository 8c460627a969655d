/*
 * Works out, from the exact counts of winning rows per class, what one row pays on average at
 * given quotas and how often `rows` rows can expect each class. The Currency overload keeps the
 * sum in raw ten-thousandths and hands back an exact fraction. The double overload does the same
 * sum in floating point. outlook turns one class's probability into expected wins, mean waiting
 * time and the chance over a hundred years.
 */
#include "engine/odds.h"

#include <cmath>
#include <limits>

namespace ks::odds {

std::optional<Fraction> expectedPayoutPerRow(const std::array<Currency, kPrizeClasses>& quotas) {
    std::int64_t sum = 0;
    for (std::size_t c = 0; c < quotas.size(); ++c) {
        std::int64_t term = 0;
        // Either overflow, in the product or in the running sum, gives up the whole result rather
        // than returning a wrapped value.
        if (__builtin_mul_overflow(kWinningRows[c], quotas[c].raw(), &term) ||
            __builtin_add_overflow(sum, term, &sum))
            return std::nullopt;
    }
    return Fraction{sum, kRowsPossible * Currency::kScale};
}

double expectedPayoutPerRow(const std::array<double, kPrizeClasses>& quotas) {
    double sum = 0;
    for (std::size_t c = 0; c < quotas.size(); ++c)
        sum += static_cast<double>(kWinningRows[c]) * quotas[c];
    return sum / static_cast<double>(kRowsPossible);
}

ClassOutlook outlook(int cls, int rows, std::int64_t draws) {
    const double p = probability(cls);
    const double perDraw = p * rows;
    ClassOutlook o;
    o.expectedWins = perDraw * static_cast<double>(draws);
    // With one row in class 5 (six correct), perDraw is 1 / 13983816 and the wait is 13983816 /
    // 52, about 268920 years.
    o.waitingYears =
        rows > 0 ? 1.0 / (perDraw * kDrawsPerYear) : std::numeric_limits<double>::infinity();
    // 1 - (1 - p)^n without losing the small chances to rounding.
    o.chanceInHundredYears = -std::expm1(static_cast<double>(rows) *
                                         static_cast<double>(kHundredYears) * std::log1p(-p));
    return o;
}

}  // namespace ks::odds
