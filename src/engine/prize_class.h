#pragma once

#include <cstdint>

#include "engine/currency.h"
#include "engine/sizes.h"

namespace ks {

// Prize classes 0 to kPrizeClasses - 1 in the order the draw counts them: 3, 3 + Zusatzzahl, 4, 5,
// 5 + Zusatzzahl, 6.
inline constexpr int kNoPrize = -1;

// A row scores 2 points per main number and 1 for the Zusatzzahl; score 9 (4 + Zusatzzahl) counts
// as 4 correct since there is no class of its own for it.
constexpr int prizeClassOf(std::int64_t score) {
    switch (score) {
        case 6:
            return 0;
        case 7:
            return 1;
        case 8:
        case 9:
            return 2;
        case 10:
            return 3;
        case 11:
            return 4;
        case 12:
            return 5;
        default:
            return kNoPrize;
    }
}

inline int prizeClassOf(Currency score) {
    return score.raw() % Currency::kScale == 0 ? prizeClassOf(score.raw() / Currency::kScale)
                                               : kNoPrize;
}

// Points a ticket cell adds to its row's score when it holds a main number or the Zusatzzahl.
inline constexpr int kPointsMainNumber = 2;
inline constexpr int kPointsZusatzzahl = 1;

}  // namespace ks
