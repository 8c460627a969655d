#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/game_state.h"
#include "engine/prize_class.h"

namespace ks::ledger {

inline constexpr std::array<std::string_view, kPrizeClasses> kDefaultQuotas{
    "10,00\r\n", "75,00\r\n", "140,00\r\n", "8500,00\r\n", "120000,00\r\n", "1800000,00\r\n"};
inline constexpr std::string_view kDefaultStake = "1,25\r\n";

// Per prize class: the quota as a number, and the winning rows of one draw.
using Quotas = std::array<double, kPrizeClasses>;
using Tallies = std::array<int, kPrizeClasses>;

// Whether the next draw can be booked: every quota reads as a number and, even if each of the
// rowsOnTicket tip rows won every class, the class totals, their sum and the total stake stay
// within the Currency range.
struct Bookable {
    bool ok = true;
    bool badStake = false;
    int badClass = kNoPrize;    // the first class that cannot be booked
    bool quotaTooHigh = false;  // its quota reads as a number, but a win could overflow
    Quotas quotas{};
};
Bookable checkBookable(const std::array<std::string_view, kPrizeClasses>& quotaTexts,
                       const GameState& state, int rowsOnTicket);

// The sum of the class totals and the winnings of this draw, from the counters, the draw's tallies
// and the quotas, summed class by class.
struct Booking {
    Currency totalWinnings;
    double drawWinningsSum = 0;
};
Booking sumWinnings(const GameState& state, const Tallies& tallies, const Quotas& quotas);

}  // namespace ks::ledger
