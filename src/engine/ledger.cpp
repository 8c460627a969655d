/*
 * Checks before a draw whether its booking stays inside the Currency range, then sums the
 * winnings. checkBookable parses the six quota texts and bounds, class by class, the totals as if
 * every ticket row won. sumWinnings relies on the quotas that check returns.
 */
#include "engine/ledger.h"

#include <cmath>

#include "engine/number_text.h"

namespace ks::ledger {

namespace {
// Stay clear of the edge of the range so that rounding can never push a total beyond it.
constexpr long double kRangeLimit = 9.2233720368547e14L;
}  // namespace

Bookable checkBookable(const std::array<std::string_view, kPrizeClasses>& quotaTexts,
                       const GameState& state, int rowsOnTicket) {
    Bookable result;
    long double worstSum = 0;
    for (int c = 0; c < kPrizeClasses; ++c) {
        const auto cls = static_cast<std::size_t>(c);
        const auto quota = text::readNumber(quotaTexts[cls]);
        // The worst case is the class counter plus all rows on the ticket, times the absolute
        // quota. For example, counter 2 with 12 rows and quota 10 gives 140.
        const long double worst =
            quota ? std::fabs(static_cast<long double>(state.classCounters[cls].toDouble() +
                                                       rowsOnTicket) *
                              *quota)
                  : 0;
        worstSum += worst;
        // An unreadable quota stops here with quotaTooHigh false, while a readable one that could
        // overflow sets it true. Later classes are not examined, so quotas holds only the earlier
        // ones.
        if (!quota || worst >= kRangeLimit || worstSum >= kRangeLimit) {
            result.ok = false;
            result.badClass = c;
            result.quotaTooHigh = quota.has_value();
            return result;
        }
        result.quotas[cls] = *quota;
    }
    // The stake is checked as it will stand after the next draw, hence drawCount + 1. It is added
    // to the summed class worst cases because all totals must stay below the limit together.
    const auto stake = state.stakePerDraw.tryTimes(state.drawCount + 1);
    if (!stake ||
        worstSum + std::fabs(static_cast<long double>(stake->toDouble())) >= kRangeLimit) {
        result.ok = false;
        result.badStake = true;
    }
    return result;
}

Booking sumWinnings(const GameState& state, const Tallies& tallies, const Quotas& quotas) {
    Booking b;
    for (std::size_t c = 0; c < kPrizeClasses; ++c) {
        const double counter = state.classCounters[c].toDouble();
        // checkBookable() has made sure that these fit.
        b.totalWinnings += Currency::tryFromDouble(counter * quotas[c]).value_or(Currency{});
        // This per-draw sum stays a double and is not range-checked.
        b.drawWinningsSum += tallies[c] * quotas[c];
    }
    return b;
}

}  // namespace ks::ledger
