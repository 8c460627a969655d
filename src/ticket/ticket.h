#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/sizes.h"

namespace ks::ticket {

// A cell's text as a small code: 0 for the blank " ", 1 to 49 for "1" to "49" in plain digits,
// -1 for any other text (which only a draw box typed into by the user can hold). Two texts are
// equal exactly when their codes are equal and not -1.
using Code = std::int8_t;
inline constexpr Code kBlank = 0;
inline constexpr Code kOther = -1;

Code codeOf(std::string_view text);
// " " for 0, "1" to "49" for a number.
const std::string& textOf(int number);

// Cell k of the ticket by its code. The filled cells are always 0 to n-1.
using CellCodes = std::array<Code, kCells>;

inline constexpr int rowOf(int cell) {
    return cell / kRowLength + 1;
}
inline constexpr int firstCellOf(int row) {
    return (row - 1) * kRowLength;
}

std::optional<int> firstBlankCell(const CellCodes& cells);
std::optional<int> lastFilledCell(const CellCodes& cells);

// What a draw finds when it looks at the ticket before drawing.
enum class Playable { Yes, Empty, IncompleteRow };
Playable checkPlayable(const CellCodes& cells);
// The first tip row begun and not complete (its first cell filled, its sixth blank), 0 if none.
int firstIncompleteRow(const CellCodes& cells);

// The number of the highest tip row whose sixth cell is filled, 0 when none is: the stake per draw
// is the stake per game times this.
int pricedRows(const CellCodes& cells);

// Calls onPair() once for every pair of equal numbers within a tip row, rows in order, and within
// a row as: c1-c0; c2-c1, c2-c0; c3-c2, c3-c1, c3-c0; ... (cell j compared only when j-1 is
// filled).
template <typename OnPair>
void forEachDuplicate(const CellCodes& cells, OnPair&& onPair) {
    const auto at = [&cells](int k) { return cells[static_cast<std::size_t>(k)]; };
    for (int row = 1; row <= kRows; ++row) {
        const int c0 = firstCellOf(row);
        for (int j = 1; j < kRowLength; ++j) {
            if (at(c0 + j - 1) == kBlank) continue;
            for (int i = j - 1; i >= 0; --i)
                if (at(c0 + j) == at(c0 + i)) onPair(c0 + i, c0 + j);
        }
    }
}

}  // namespace ks::ticket
