/*
 * Simulates many players who all play one ticket, to show the spread of their balances over time.
 * Each worker thread takes a contiguous slice of players. For each player it jumps from win to win
 * with geometric gaps, picks each win's outcome from an alias table weighted by its draw count,
 * and writes the balance at every checkpoint into a shared checkpoint-by-player matrix. A second
 * pass, spread over threads by checkpoint, sorts each column into quantiles and frees it.
 * shareBelow then reads and interpolates those quantiles.
 */
#include "engine/outcome_band.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <future>

#include "engine/calendar.h"
#include "engine/xoshiro_random.h"

namespace ks {

namespace {

// 1000 steps give the 1001 quantiles from 0 ‰ to 1000 ‰.
constexpr int kQuantiles = 1000;

// xoshiro256+, seeded by splitmix64: fast enough that the players cost little beyond their wins.
class FastRandom {
  public:
    using result_type = std::uint64_t;
    // Each of the four words comes from the seed advanced by a fixed step and then mixed, so a
    // single 64-bit seed fills the whole state.
    explicit FastRandom(std::uint64_t seed) {
        for (auto& word : state_) {
            std::uint64_t z = (seed += 0x9E3779B97F4A7C15ull);
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = z ^ (z >> 31);
        }
    }
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return ~result_type{0}; }
    result_type operator()() {
        // The output is taken from the current words before they advance.
        const std::uint64_t result = state_[0] + state_[3];
        advanceXoshiro(state_);
        return result;
    }
    // Uniform in [0, 1) with 53 bits.
    double unit() { return static_cast<double>((*this)() >> 11) * 0x1.0p-53; }

  private:
    std::array<std::uint64_t, 4> state_{};
};

// Picks one winning outcome in constant time by its number of draws (Walker's alias method).
class AliasTable {
  public:
    // Weights are scaled so that their mean is 1. Small slots are filled up to 1 from large ones.
    // For example, draws 3 and 1 give scaled values 1.5 and 0.5. Slot 1 keeps share 0.5 with alias
    // 0, and slot 0 drops to 1. Outcome 0 is then picked with 0.5 + 0.25 = 3/4.
    explicit AliasTable(const std::vector<TicketOutcomes::Outcome>& wins) {
        const std::size_t n = wins.size();
        double total = 0;
        for (const auto& w : wins) total += static_cast<double>(w.draws);
        share_.resize(n);
        alias_.resize(n);
        std::vector<double> scaled(n);
        std::vector<std::size_t> small, large;
        for (std::size_t i = 0; i < n; ++i) {
            scaled[i] = static_cast<double>(wins[i].draws) * static_cast<double>(n) / total;
            (scaled[i] < 1 ? small : large).push_back(i);
        }
        while (!small.empty() && !large.empty()) {
            const std::size_t s = small.back(), l = large.back();
            small.pop_back();
            share_[s] = scaled[s];
            alias_[s] = l;
            // The large slot gives up exactly what filled the small one to 1.
            scaled[l] -= 1 - scaled[s];
            if (scaled[l] < 1) {
                large.pop_back();
                small.push_back(l);
            }
        }
        // Whatever is left over holds about 1 after rounding. Setting its share to exactly 1 means
        // its alias, never assigned, is never used.
        for (const std::size_t i : small) share_[i] = 1;
        for (const std::size_t i : large) share_[i] = 1;
    }

    std::size_t pick(FastRandom& random) const {
        const double x = random.unit() * static_cast<double>(share_.size());
        // The min keeps i inside the table if unit() * n rounds up to n.
        const auto i = std::min(static_cast<std::size_t>(x), share_.size() - 1);
        // The fraction within slot i decides between the slot itself and its alias.
        return x - static_cast<double>(i) < share_[i] ? i : alias_[i];
    }

  private:
    std::vector<double> share_;
    std::vector<std::size_t> alias_;
};

// Every week of the first year, then every year up to 100 and about 100 checkpoints beyond, so
// the memory stays the same for any span.
std::vector<std::int64_t> checkpoints(int years) {
    std::vector<std::int64_t> draws;
    for (int week = 1; week <= calendar::kWeeksPerYear; ++week) draws.push_back(week);
    // For fewer than 200 years the step is 1. For 350 years it is 3, giving years 3, 6, … 348,
    // with 10, 100 and 350 added below.
    const int step = std::max(1, years / 100);
    // With step 1, year 1 is skipped because the last weekly checkpoint already covers it.
    for (int year = step == 1 ? 2 : step; year <= years; year += step)
        draws.push_back(std::int64_t{year} * calendar::kWeeksPerYear);
    // The years the window names always among them.
    for (const int year : {10, 100, years})
        if (year <= years) draws.push_back(std::int64_t{year} * calendar::kWeeksPerYear);
    // The extra years are pushed out of order and may repeat. The simulation loop and the binary
    // searches in at and shareBelow need the list sorted and unique.
    std::sort(draws.begin(), draws.end());
    draws.erase(std::unique(draws.begin(), draws.end()), draws.end());
    return draws;
}

// The balances of players [from, to) at each checkpoint, into balances[checkpoint][player].
void simulatePlayers(const TicketOutcomes& outcomes, const BandRequest& request,
                     const std::vector<std::int64_t>& at, int from, int to, std::uint64_t seed,
                     std::vector<std::vector<float>>& balances, const std::stop_token& stop) {
    // Each thread has its own generator and writes only its own player indices into the
    // preallocated columns, so threads share nothing they change.
    FastRandom random(seed);
    std::vector<double> payouts;
    for (const auto& w : outcomes.wins) {
        double sum = 0;
        // An outcome's payout is the sum over classes of its win count times that class's quota.
        for (std::size_t c = 0; c < w.tallies.size(); ++c) sum += w.tallies[c] * request.quotas[c];
        payouts.push_back(sum);
    }
    // The chance of any win in one draw, from the exact counts.
    const double winChance = 1 - static_cast<double>(outcomes.drawsWithoutWin) /
                                     static_cast<double>(TicketOutcomes::kDrawsPossible);
    const AliasTable pickWin(outcomes.wins);
    const double logMiss = std::log1p(-winChance);
    // The draws until the next win, the win included: geometric, so only the wins cost time.
    const auto nextWinAfter = [&]() -> std::int64_t {
        // Without any winning outcome, a single jump of INT64_MAX / 2 passes every checkpoint
        // without overflowing `draw`.
        if (winChance <= 0) return INT64_MAX / 2;
        const double u = 1 - random.unit();  // in (0, 1]
        // Inverse transform. Both logarithms are at most 0, so the gap is at least 1. For example,
        // winChance 0.5 and u 0.3 give floor(1.74) + 1 = 2 draws. With winChance 1, logMiss is −∞
        // and every gap is 1.
        return 1 + static_cast<std::int64_t>(std::floor(std::log(u) / logMiss));
    };
    for (int player = from; player < to; ++player) {
        // The stop request is checked every 256 players to keep its cost small.
        if (player % 256 == 0 && stop.stop_requested()) return;
        std::int64_t draw = 0;
        double won = 0;
        std::size_t k = 0;
        while (k < at.size()) {
            draw += nextWinAfter();
            // Checkpoints before the next win record the balance so far. A checkpoint on the win's
            // own draw is recorded after the win is added.
            for (; k < at.size() && at[k] < draw; ++k)
                balances[k][static_cast<std::size_t>(player)] =
                    static_cast<float>(won - request.stakePerDraw * static_cast<double>(at[k]));
            // Once every checkpoint is recorded, the last win is left out.
            if (k < at.size()) won += payouts[pickWin.pick(random)];
        }
    }
}

// Sorting once serves every figure below. The three band values use nearest rank: with 40000
// players, quantile(0.1) reads values[3999].
OutcomeBand::Point summarise(std::int64_t draw, std::vector<float>& values) {
    std::sort(values.begin(), values.end());
    const auto quantile = [&values](double p) {
        const auto i = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size())));
        return static_cast<double>(values[std::clamp<std::size_t>(i, 1, values.size()) - 1]);
    };
    OutcomeBand::Point point;
    point.draw = draw;
    point.low = quantile(0.1);
    point.median = quantile(0.5);
    point.high = quantile(0.9);
    // upper_bound past 0, so a balance of exactly 0 does not count as ahead.
    const auto aheadFrom = std::upper_bound(values.begin(), values.end(), 0.0f);
    point.ahead =
        static_cast<double>(values.end() - aheadFrom) / static_cast<double>(values.size());
    point.quantiles.reserve(kQuantiles + 1);
    for (int q = 0; q <= kQuantiles; ++q) {
        // Positions are rounded over the whole range: q = 0 gives the lowest balance and q = 1000
        // the highest.
        const auto i = static_cast<std::size_t>(std::llround(
            static_cast<double>(q) / kQuantiles * static_cast<double>(values.size() - 1)));
        point.quantiles.push_back(values[i]);
    }
    // Swapping with an empty vector releases the capacity, which clear() would keep.
    std::vector<float>().swap(values);  // the memory goes back at once
    return point;
}

// The share of a checkpoint's players below `balance`, read from its quantiles.
double shareBelowAt(const OutcomeBand::Point& p, double balance) {
    // The first quantile not below the balance is found. Below the lowest quantile the share is 0,
    // and above the highest it is 1.
    const auto& q = p.quantiles;
    const auto first = std::lower_bound(q.begin(), q.end(), balance);
    if (first == q.begin()) return 0;
    if (first == q.end()) return 1;
    // Between two quantiles: as far as the balance lies between their values.
    const auto i = static_cast<double>(first - q.begin());
    const double lower = *(first - 1), upper = *first;
    // Between quantiles at −100 and −50, a balance of −75 gives within 0.5 and share (i − 0.5) /
    // 1000. Equal neighbours, many players at one balance, give within 1.
    const double within = upper > lower ? (balance - lower) / (upper - lower) : 1;
    return (i - 1 + within) / kQuantiles;
}

}  // namespace

double OutcomeBand::shareError() const {
    // A share's variance p(1 − p) is at most 1/4, so its standard error is at most 0.5 / √n.
    return players > 0 ? 0.5 / std::sqrt(static_cast<double>(players)) : 1;
}

const OutcomeBand::Point* OutcomeBand::at(std::int64_t draw) const {
    const auto p = std::lower_bound(points.begin(), points.end(), draw,
                                    [](const Point& a, std::int64_t d) { return a.draw < d; });
    return p != points.end() && p->draw == draw ? &*p : nullptr;
}

std::optional<double> OutcomeBand::shareBelow(std::int64_t draw, double balance) const {
    const auto after = std::lower_bound(points.begin(), points.end(), draw,
                                        [](const Point& a, std::int64_t d) { return a.draw < d; });
    // Before the first draw or past the last checkpoint there is nothing to read.
    if (after == points.end() || draw < 1) return std::nullopt;
    // An exact checkpoint, or a draw before the first one, is read from that point alone.
    if (after->draw == draw || after == points.begin()) return shareBelowAt(*after, balance);
    const Point& before = *(after - 1);
    // The stake of the draws in between, without a win: the balance it had or will have.
    const double stakePerDraw = (before.quantiles.front() - after->quantiles.front()) /
                                static_cast<double>(after->draw - before.draw);
    const double gone = static_cast<double>(draw - before.draw);
    const double toCome = static_cast<double>(after->draw - draw);
    const double fromBefore = shareBelowAt(before, balance + stakePerDraw * gone);
    const double fromAfter = shareBelowAt(*after, balance - stakePerDraw * toCome);
    // In that example, draw 130 looks up balance + 52 before and balance − 52 after, weighting
    // each by 0.5.
    const double weight = gone / static_cast<double>(after->draw - before.draw);
    return fromBefore * (1 - weight) + fromAfter * weight;
}

std::optional<OutcomeBand> simulateOutcomeBand(const TicketOutcomes& outcomes,
                                               const BandRequest& request, std::stop_token stop) {
    const std::vector<std::int64_t> at = checkpoints(request.years);
    // At least one player, so every column has a value to sort.
    const auto players = static_cast<std::size_t>(std::max(request.players, 1));
    std::vector<std::vector<float>> balances(at.size(), std::vector<float>(players));
    const unsigned threads = std::max(request.threads, 1u);
    std::vector<std::future<void>> running;
    for (unsigned t = 0; t < threads; ++t) {
        // 40000 players on 3 threads give the slices 0–13333, 13333–26666 and 26666–40000.
        const int from = static_cast<int>(players * t / threads);
        const int to = static_cast<int>(players * (t + 1) / threads);
        running.push_back(std::async(std::launch::async, [&, from, to, t] {
            simulatePlayers(outcomes, request, at, from, to, request.seed * 7919 + t, balances,
                            stop);
        }));
    }
    // get() also rethrows any exception a worker threw.
    for (auto& r : running) r.get();
    // Players not yet simulated would leave zeros in the columns, so a stopped run returns
    // nothing.
    if (stop.stop_requested()) return std::nullopt;

    OutcomeBand band;
    band.players = static_cast<int>(players);
    band.points.resize(at.size());
    running.clear();
    for (unsigned t = 0; t < threads; ++t)
        running.push_back(std::async(std::launch::async, [&, t] {
            for (std::size_t k = t; k < at.size() && !stop.stop_requested(); k += threads)
                band.points[k] = summarise(at[k], balances[k]);
        }));
    for (auto& r : running) r.get();
    if (stop.stop_requested()) return std::nullopt;
    return band;
}

}  // namespace ks
