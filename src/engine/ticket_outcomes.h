#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

#include "engine/odds.h"
#include "engine/sizes.h"

namespace ks {

// One tip row as the ticket holds it: six numbers from 1 to 49 (a number twice scores twice, as
// the draw scores it).
using TicketRow = std::array<int, kRowLength>;
// Winning rows per prize class in one draw.
using ClassTallies = std::array<int, kPrizeClasses>;

// What a whole ticket wins over every possible draw: each of the 13983816 sets of six main numbers
// with each of the 43 numbers left as the Zusatzzahl. Rows share a draw, so a ticket's chance of
// a win in a class is not the rows' chances added up; these counts are exact.
struct TicketOutcomes {
    static constexpr std::int64_t kDrawsPossible = odds::kRowsPossible * (kNumbers - kMainNumbers);

    struct Outcome {
        ClassTallies tallies{};
        std::int64_t draws = 0;  // how many of the possible draws bring exactly these tallies
    };
    std::vector<TicketRow> rows;
    std::vector<Outcome> wins;  // every tally with at least one winning row, each once
    std::int64_t drawsWithoutWin = 0;
    // The draws that bring at least one row into each class.
    std::array<std::int64_t, kPrizeClasses> drawsWithClass{};

    // The chance that one draw brings at least one row into the class.
    double chance(int cls) const {
        return static_cast<double>(drawsWithClass[static_cast<std::size_t>(cls)]) /
               static_cast<double>(kDrawsPossible);
    }
};

// Counts over every possible draw, on `threads` threads side by side; empty when asked to stop
// before the end.
std::optional<TicketOutcomes> countTicketOutcomes(std::span<const TicketRow> rows,
                                                  std::stop_token stop = {}, unsigned threads = 1);

}  // namespace ks
