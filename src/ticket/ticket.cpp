/*
 * Translates cell texts to and from small codes and inspects a ticket's code array: the first
 * blank and last filled cell, whether a draw can go ahead, and how many tip rows are priced. The
 * text table is built once, on the first call to textOf(), and every query scans the fixed-size
 * array without changing it.
 */
#include "ticket/ticket.h"

namespace ks::ticket {

namespace {
using Texts = std::array<std::string, kNumbers + 1>;

Texts makeTexts() {
    Texts texts;
    // Index 0 holds the blank text, so textOf(0) gives back what codeOf reads as kBlank.
    texts[0] = " ";
    for (int n = 1; n <= kNumbers; ++n) texts[static_cast<std::size_t>(n)] = std::to_string(n);
    return texts;
}
}  // namespace

Code codeOf(std::string_view text) {
    if (text == " ") return kBlank;
    // Plain digits only: "07", " 7" or "7\r\n" are other texts and match no cell.
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '9')
        return static_cast<Code>(text[0] - '0');
    if (text.size() == 2 && text[0] >= '1' && text[0] <= '4' && text[1] >= '0' && text[1] <= '9') {
        const int n = (text[0] - '0') * 10 + (text[1] - '0');
        // Worked example: "37" gives 3*10+7 = 37; a value above kNumbers falls through to kOther.
        if (n <= kNumbers) return static_cast<Code>(n);
    }
    return kOther;
}

const std::string& textOf(int number) {
    static const Texts texts = makeTexts();
    // No range check here: number must lie in 0 to kNumbers.
    return texts[static_cast<std::size_t>(number)];
}

std::optional<int> firstBlankCell(const CellCodes& cells) {
    for (int k = 0; k < kCells; ++k)
        if (cells[static_cast<std::size_t>(k)] == kBlank) return k;
    return std::nullopt;
}

std::optional<int> lastFilledCell(const CellCodes& cells) {
    for (int k = kCells - 1; k >= 0; --k)
        if (cells[static_cast<std::size_t>(k)] != kBlank) return k;
    return std::nullopt;
}

Playable checkPlayable(const CellCodes& cells) {
    // An empty first cell means no cell is filled, since filled cells run from 0 onward.
    if (cells[0] == kBlank) return Playable::Empty;
    return firstIncompleteRow(cells) > 0 ? Playable::IncompleteRow : Playable::Yes;
}

int firstIncompleteRow(const CellCodes& cells) {
    for (int row = 1; row <= kRows; ++row) {
        const auto first = static_cast<std::size_t>(firstCellOf(row));
        if (cells[first] != kBlank && cells[first + kRowLength - 1] == kBlank) return row;
    }
    return 0;
}

int pricedRows(const CellCodes& cells) {
    int rows = 0;
    for (int row = 1; row <= kRows; ++row)
        if (cells[static_cast<std::size_t>(firstCellOf(row) + kRowLength - 1)] != kBlank)
            rows = row;
    return rows;
}

}  // namespace ks::ticket
