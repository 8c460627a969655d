#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/currency.h"
#include "engine/sizes.h"

// What a tip row of six different numbers can expect from one draw of 6 aus 49 with the
// Zusatzzahl drawn from the 43 numbers left, class by class (3, 3 + Zusatzzahl, 4, 5,
// 5 + Zusatzzahl, 6): exact counts of the winning rows among all possible rows, and the figures
// that follow from them.
namespace ks::odds {

constexpr std::int64_t choose(std::int64_t n, std::int64_t k) {
    if (k < 0 || k > n) return 0;
    std::int64_t result = 1;
    for (std::int64_t i = 1; i <= k; ++i) result = result * (n - k + i) / i;
    return result;
}

// Every possible row of six numbers.
inline constexpr std::int64_t kRowsPossible = choose(kNumbers, kMainNumbers);  // 13983816

// Of those, the rows that win each class against a given draw: m of the six main numbers, the
// other 6 - m numbers from the 43 left, the Zusatzzahl among them or not. Four correct counts with
// or without the Zusatzzahl, as the ticket does.
inline constexpr std::int64_t kOthers = kNumbers - kMainNumbers - 1;  // neither main nor Zusatzzahl
inline constexpr std::array<std::int64_t, kPrizeClasses> kWinningRows{
    choose(6, 3) * choose(kOthers, 3),      // 3
    choose(6, 3) * choose(kOthers, 2),      // 3 + Zusatzzahl
    choose(6, 4) * choose(kOthers + 1, 2),  // 4, with or without the Zusatzzahl
    choose(6, 5) * kOthers,                 // 5
    choose(6, 5),                           // 5 + Zusatzzahl
    1,                                      // 6
};

inline double probability(int cls) {
    return static_cast<double>(kWinningRows[static_cast<std::size_t>(cls)]) /
           static_cast<double>(kRowsPossible);
}

// An exact share: numerator / denominator.
struct Fraction {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;
    double toDouble() const {
        return static_cast<double>(numerator) / static_cast<double>(denominator);
    }
};

// The mean payout of one row in one draw at these quotas, exact in ten-thousandths of a DM over
// kRowsPossible; empty when the sum leaves the 64-bit range.
std::optional<Fraction> expectedPayoutPerRow(const std::array<Currency, kPrizeClasses>& quotas);

// The same at quotas read as numbers, as a draw books them.
double expectedPayoutPerRow(const std::array<double, kPrizeClasses>& quotas);

inline constexpr int kDrawsPerYear = 52;
inline constexpr std::int64_t kHundredYears = 100 * kDrawsPerYear;

// What `rows` rows can expect of one class.
struct ClassOutlook {
    double expectedWins = 0;          // in `draws` draws
    double waitingYears = 0;          // the mean time between two wins; infinite without rows
    double chanceInHundredYears = 0;  // of at least one win in 5200 draws
};
// The chance in 100 years counts the rows as independent of each other; the other two figures are
// exact whatever the rows hold, as long as each row holds six different numbers.
ClassOutlook outlook(int cls, int rows, std::int64_t draws);

}  // namespace ks::odds
