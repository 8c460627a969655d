#include "engine/ticket_outcomes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace ks {
namespace {

// Every set of six main numbers tried against the rows the plain way: per row the main numbers
// it holds, then per Zusatzzahl left whether some row lands in each class by the rules (3, 3 + Z,
// 4, 5, 5 + Z, 6). Counts the draws (six numbers and a Zusatzzahl) with at least one row in a
// class, independent of the program's masks and tables.
std::array<std::int64_t, kPrizeClasses> bruteForce(const std::vector<TicketRow>& rows) {
    std::array<std::int64_t, kPrizeClasses> draws{};
    std::array<int, 6> n{0, 1, 2, 3, 4, 5};  // indexes 0..48 of the numbers 1..49
    std::vector<int> mains(rows.size());
    std::array<std::vector<std::size_t>, 50> rowsHolding;  // the rows that hold each number
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (const int x : rows[r]) rowsHolding[static_cast<std::size_t>(x)].push_back(r);
    while (true) {
        std::array<bool, 50> drawn{};
        for (const int i : n) drawn[static_cast<std::size_t>(i + 1)] = true;
        std::fill(mains.begin(), mains.end(), 0);
        for (const int i : n)
            for (const std::size_t r : rowsHolding[static_cast<std::size_t>(i + 1)]) ++mains[r];
        const int best = *std::max_element(mains.begin(), mains.end());
        if (best >= 3) {
            std::vector<std::size_t> winners;  // the rows with three or more main numbers
            for (std::size_t r = 0; r < rows.size(); ++r)
                if (mains[r] >= 3) winners.push_back(r);
            for (int z = 1; z <= 49; ++z) {
                if (drawn[static_cast<std::size_t>(z)]) continue;
                std::array<bool, kPrizeClasses> hit{};
                for (const std::size_t r : winners) {
                    const bool holdsZ =
                        std::find(rows[r].begin(), rows[r].end(), z) != rows[r].end();
                    if (mains[r] == 3) hit[holdsZ ? 1 : 0] = true;
                    if (mains[r] == 4) hit[2] = true;
                    if (mains[r] == 5) hit[holdsZ ? 4 : 3] = true;
                    if (mains[r] == 6) hit[5] = true;
                }
                for (std::size_t c = 0; c < hit.size(); ++c) draws[c] += hit[c];
            }
        }
        // The next set in order: the rightmost index that can still move.
        int i = 5;
        while (i >= 0 && n[static_cast<std::size_t>(i)] == 43 + i) --i;
        if (i < 0) break;
        ++n[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < 6; ++j)
            n[static_cast<std::size_t>(j)] = n[static_cast<std::size_t>(j - 1)] + 1;
    }
    return draws;
}

TEST(TicketOutcomes, CountsMatchEveryDrawTriedOneByOne) {
    std::vector<TicketRow> upTo31;  // twelve rows of the numbers up to 31, as the keys fill them
    for (int k = 0; k < 72; k += 6)
        upTo31.push_back({k % 31 + 1, (k + 1) % 31 + 1, (k + 2) % 31 + 1, (k + 3) % 31 + 1,
                          (k + 4) % 31 + 1, (k + 5) % 31 + 1});
    const std::vector<std::vector<TicketRow>> tickets{
        {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}},  // five numbers shared
        {{1, 2, 3, 10, 20, 30}, {4, 5, 6, 10, 20, 31}, {7, 8, 9, 11, 21, 31}},
        upTo31,
    };
    for (const auto& rows : tickets) {
        const auto counted = countTicketOutcomes(rows, {}, 2);
        ASSERT_TRUE(counted);
        EXPECT_EQ(counted->drawsWithClass, bruteForce(rows)) << rows.size() << " rows";
    }
}

TEST(TicketOutcomes, EveryDrawCountedOnceAndEveryWinningRowAsOftenAsItsOdds) {
    std::vector<TicketRow> rows;
    for (int k = 0; k < 72; k += 6)  // numbers up to 31 only: the rows overlap a lot
        rows.push_back({k % 31 + 1, (k + 1) % 31 + 1, (k + 2) % 31 + 1, (k + 3) % 31 + 1,
                        (k + 4) % 31 + 1, (k + 5) % 31 + 1});
    const auto counted = countTicketOutcomes(rows, {}, 2);
    ASSERT_TRUE(counted);
    std::int64_t all = counted->drawsWithoutWin;
    std::array<std::int64_t, kPrizeClasses> winningRows{};
    for (const auto& w : counted->wins) {
        all += w.draws;
        for (std::size_t c = 0; c < w.tallies.size(); ++c) winningRows[c] += w.tallies[c] * w.draws;
    }
    EXPECT_EQ(all, TicketOutcomes::kDrawsPossible);
    // Summed over the draws, each row wins each class as often as any row does: the rows'
    // expected wins add up even though their chances do not.
    for (std::size_t c = 0; c < winningRows.size(); ++c)
        EXPECT_EQ(winningRows[c], 12 * odds::kWinningRows[c] * 43) << "class " << c;
    // Three correct: a draw with a win every 7,3 weeks, not every 60,9 / 12 = 5,08.
    EXPECT_NEAR(1 / counted->chance(0), 7.30, 0.005);
}

TEST(TicketOutcomes, StopsWhenAsked) {
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(countTicketOutcomes(std::vector<TicketRow>{{1, 2, 3, 4, 5, 6}}, stop.get_token()));
}

}  // namespace
}  // namespace ks
