#include "engine/ticket_outcomes.h"

#include <algorithm>
#include <bit>
#include <future>
#include <unordered_map>

#include "engine/prize_class.h"

namespace ks {

namespace {

using Mask = std::uint64_t;  // bit n for the number n

// A row as masks by how often it holds a number: the numbers held at least once, at least twice
// ..., so the main numbers it holds, counted as the draw counts them, are the sum of popcounts.
struct RowMasks {
    std::array<Mask, kRowLength> atLeast{};
    std::array<int, kNumbers + 1> times{};  // how often the row holds each number
    int mostOfOne = 0;                      // how often its most frequent number stands in it
};

RowMasks masksOf(const TicketRow& row) {
    RowMasks m;
    for (const int n : row) {
        const int k = m.times[static_cast<std::size_t>(n)]++;
        m.atLeast[static_cast<std::size_t>(k)] |= Mask{1} << n;
        m.mostOfOne = std::max(m.mostOfOne, k + 1);
    }
    return m;
}

std::uint32_t keyOf(const ClassTallies& t) {
    std::uint32_t key = 0;
    for (const int count : t) key = key << 4 | static_cast<std::uint32_t>(count);
    return key;
}

ClassTallies talliesOf(std::uint32_t key) {
    ClassTallies t{};
    for (int c = kPrizeClasses - 1; c >= 0; --c, key >>= 4)
        t[static_cast<std::size_t>(c)] = static_cast<int>(key & 15);
    return t;
}

class Counter {
  public:
    explicit Counter(std::span<const TicketRow> rows) {
        for (const TicketRow& r : rows) rows_.push_back(masksOf(r));
        mains_.resize(rows_.size());
    }

    // One set of six main numbers, with each of the 43 Zusatzzahlen.
    void count(Mask drawn) {
        bool anyChance = false;
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            int m = 0;
            for (int k = 0; k < rows_[r].mostOfOne; ++k)
                m += std::popcount(drawn & rows_[r].atLeast[static_cast<std::size_t>(k)]);
            mains_[r] = m;
            anyChance = anyChance || kPointsMainNumber * m + rows_[r].mostOfOne >= 6;
        }
        constexpr std::int64_t kZusatzzahlen = kNumbers - kMainNumbers;
        if (!anyChance) {
            drawsWithoutWin_ += kZusatzzahlen;
            return;
        }
        // The Zusatzzahlen that change a row's class: numbers of a row that could win, not drawn.
        Mask telling = 0;
        for (std::size_t r = 0; r < rows_.size(); ++r)
            if (kPointsMainNumber * mains_[r] + rows_[r].mostOfOne >= 6)
                telling |= rows_[r].atLeast[0] & ~drawn;
        const auto plain = static_cast<std::int64_t>(kZusatzzahlen - std::popcount(telling));
        if (plain > 0) add(tallies(0), plain);
        for (Mask z = telling; z != 0; z &= z - 1) add(tallies(std::countr_zero(z)), 1);
    }

    TicketOutcomes result(std::span<const TicketRow> rows) const {
        TicketOutcomes o;
        o.rows.assign(rows.begin(), rows.end());
        o.drawsWithoutWin = drawsWithoutWin_;
        for (const auto& [key, draws] : byTallies_) {
            const ClassTallies t = talliesOf(key);
            if (key == 0) {
                o.drawsWithoutWin += draws;
                continue;
            }
            o.wins.push_back({t, draws});
            for (std::size_t c = 0; c < t.size(); ++c)
                if (t[c] > 0) o.drawsWithClass[c] += draws;
        }
        return o;
    }

  private:
    // The classes of all rows with this Zusatzzahl (0: one the rows do not hold).
    std::uint32_t tallies(int zusatzzahl) const {
        ClassTallies t{};
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            const int score =
                kPointsMainNumber * mains_[r] +
                kPointsZusatzzahl * rows_[r].times[static_cast<std::size_t>(zusatzzahl)];
            if (const int cls = prizeClassOf(score); cls != kNoPrize)
                ++t[static_cast<std::size_t>(cls)];
        }
        return keyOf(t);
    }
    void add(std::uint32_t key, std::int64_t draws) { byTallies_[key] += draws; }

  public:
    void merge(const Counter& other) {
        drawsWithoutWin_ += other.drawsWithoutWin_;
        for (const auto& [key, draws] : other.byTallies_) add(key, draws);
    }

  private:
    std::vector<RowMasks> rows_;
    std::vector<int> mains_;
    std::int64_t drawsWithoutWin_ = 0;
    std::unordered_map<std::uint32_t, std::int64_t> byTallies_;
};

}  // namespace

std::optional<TicketOutcomes> countTicketOutcomes(std::span<const TicketRow> rows,
                                                  std::stop_token stop, unsigned threads) {
    threads = std::max(threads, 1u);
    std::vector<Counter> counters(threads, Counter(rows));
    // Every set of six numbers in increasing order, its mask built up number by number; the
    // pairs of the two lowest numbers dealt out to the threads in turn.
    const auto countFrom = [&](unsigned part) {
        unsigned pair = 0;
        for (int a = 1; a <= kNumbers - 5; ++a) {
            const Mask ma = Mask{1} << a;
            for (int b = a + 1; b <= kNumbers - 4; ++b) {
                if (pair++ % threads != part) continue;
                if (stop.stop_requested()) return;
                const Mask mb = ma | Mask{1} << b;
                for (int c = b + 1; c <= kNumbers - 3; ++c) {
                    const Mask mc = mb | Mask{1} << c;
                    for (int d = c + 1; d <= kNumbers - 2; ++d) {
                        const Mask md = mc | Mask{1} << d;
                        for (int e = d + 1; e <= kNumbers - 1; ++e) {
                            const Mask me = md | Mask{1} << e;
                            for (int f = e + 1; f <= kNumbers; ++f)
                                counters[part].count(me | Mask{1} << f);
                        }
                    }
                }
            }
        }
    };
    std::vector<std::future<void>> running;
    for (unsigned part = 1; part < threads; ++part)
        running.push_back(std::async(std::launch::async, countFrom, part));
    countFrom(0);
    for (auto& r : running) r.get();
    if (stop.stop_requested()) return std::nullopt;
    for (unsigned part = 1; part < threads; ++part) counters[0].merge(counters[part]);
    return counters[0].result(rows);
}

}  // namespace ks
