#include "engine/ticket_outcomes.h"

#include <algorithm>
#include <bit>
#include <future>
#include <unordered_map>

#include "engine/prize_class.h"

namespace ks {

namespace {

using Mask = std::uint64_t;  // bit n for the number n

// A row by how often it holds each number, and the main numbers it must hold before a Zusatzzahl
// can make it win: three for a row of six different numbers (2 x 3 = 6 points), fewer when a
// number stands in it twice and a Zusatzzahl counts twice.
struct RowShape {
    std::array<int, kNumbers + 1> times{};
    Mask numbers = 0;
    int mayWinFrom = 0;
};

RowShape shapeOf(const TicketRow& row) {
    RowShape s;
    int most = 0;
    for (const int n : row) {
        most = std::max(most, ++s.times[static_cast<std::size_t>(n)]);
        s.numbers |= Mask{1} << n;
    }
    // 2 x main numbers + the Zusatzzahl's count must reach 6, the score of three correct.
    s.mayWinFrom = (6 - most + 1) / 2;
    return s;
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

// Walks every set of six main numbers, adding and taking back one number at a time, so each row's
// main numbers are kept up to date with a few additions per set; only the rare sets in which some
// row may win look at the Zusatzzahlen.
class Counter {
  public:
    explicit Counter(std::span<const TicketRow> rows) : mains_(rows.size()) {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            rows_.push_back(shapeOf(rows[r]));
            for (const int n : rows[r]) holding_[static_cast<std::size_t>(n)].push_back(r);
        }
    }

    void add(int number) {
        for (const std::size_t r : holding_[static_cast<std::size_t>(number)])
            if (++mains_[r] == rows_[r].mayWinFrom) ++mayWin_;
    }
    void takeBack(int number) {
        for (const std::size_t r : holding_[static_cast<std::size_t>(number)])
            if (mains_[r]-- == rows_[r].mayWinFrom) --mayWin_;
    }

    // The set now added, with each of the 43 Zusatzzahlen.
    void count(Mask drawn) {
        constexpr std::int64_t kZusatzzahlen = kNumbers - kMainNumbers;
        if (mayWin_ == 0) {
            drawsWithoutWin_ += kZusatzzahlen;
            return;
        }
        // The Zusatzzahlen that change a row's class: numbers of a row that may win, not drawn.
        Mask telling = 0;
        for (std::size_t r = 0; r < rows_.size(); ++r)
            if (mains_[r] >= rows_[r].mayWinFrom) telling |= rows_[r].numbers & ~drawn;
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

    void merge(const Counter& other) {
        drawsWithoutWin_ += other.drawsWithoutWin_;
        for (const auto& [key, draws] : other.byTallies_) add(key, draws);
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
    std::vector<RowShape> rows_;
    std::array<std::vector<std::size_t>, kNumbers + 1> holding_;  // the rows holding each number
    std::vector<int> mains_;  // the main numbers each row holds in the set now added
    int mayWin_ = 0;          // the rows with enough of them to win with some Zusatzzahl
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
    const auto countFrom = [&](unsigned slice) {
        Counter& counter = counters[slice];
        unsigned pair = 0;
        for (int a = 1; a <= kNumbers - 5; ++a) {
            counter.add(a);
            for (int b = a + 1; b <= kNumbers - 4; ++b) {
                if (pair++ % threads != slice) continue;
                if (stop.stop_requested()) return;
                counter.add(b);
                const Mask mb = Mask{1} << a | Mask{1} << b;
                for (int c = b + 1; c <= kNumbers - 3; ++c) {
                    counter.add(c);
                    const Mask mc = mb | Mask{1} << c;
                    for (int d = c + 1; d <= kNumbers - 2; ++d) {
                        counter.add(d);
                        const Mask md = mc | Mask{1} << d;
                        for (int e = d + 1; e <= kNumbers - 1; ++e) {
                            counter.add(e);
                            const Mask me = md | Mask{1} << e;
                            for (int f = e + 1; f <= kNumbers; ++f) {
                                counter.add(f);
                                counter.count(me | Mask{1} << f);
                                counter.takeBack(f);
                            }
                            counter.takeBack(e);
                        }
                        counter.takeBack(d);
                    }
                    counter.takeBack(c);
                }
                counter.takeBack(b);
            }
            counter.takeBack(a);
        }
    };
    std::vector<std::future<void>> running;
    for (unsigned slice = 1; slice < threads; ++slice)
        running.push_back(std::async(std::launch::async, countFrom, slice));
    countFrom(0);
    for (auto& r : running) r.get();
    if (stop.stop_requested()) return std::nullopt;
    for (unsigned slice = 1; slice < threads; ++slice) counters[0].merge(counters[slice]);
    return counters[0].result(rows);
}

}  // namespace ks
