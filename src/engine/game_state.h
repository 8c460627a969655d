#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/currency.h"
#include "engine/sizes.h"

namespace ks {

// The game variables the main window owns for the whole run; every field starts at 0. Counts are
// 64-bit so that no run, however long, can overflow them and the displays always show the true
// count.
struct GameState {
    // Row scores of tip rows 1 to 12 in the current draw: row r at [r - 1].
    std::array<Currency, kRows> rowScores{};
    std::int64_t drawCount = 0;  // draws since start or the last balance reset
    // Winning rows of the prize classes 3, 3 + Zusatzzahl, 4, 5, 5 + Zusatzzahl, 6: class c at [c].
    std::array<Currency, kPrizeClasses> classCounters{};
    Currency totalStake;     // as of the last draw
    Currency totalWinnings;  // as of the last draw
    Currency profitAtReset;  // what the balance reset shows as profit or loss
    Currency stakePerDraw;   // the stake per game times the complete rows
    Currency stakePerGame;   // as last read from its field
    std::int64_t completedYears = 0;
    std::int64_t weekOfYear = 0;  // 0 before the first draw, then 1 to 52
    // How often each number 1 to 49 was among the six main numbers: number n at [n - 1].
    std::array<std::int64_t, kNumbers> frequencies{};
    // The quota texts of the six classes as copied from the quota fields at the last draw.
    std::array<std::string, kPrizeClasses> quotasAtLastDraw;
};

}  // namespace ks
