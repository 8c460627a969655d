/*
 * Checks the ticket helpers: cell texts to codes and back, whether a ticket is playable, how many
 * rows are priced, and which same-row duplicate pairs are reported.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ticket/ticket.h"

namespace ks::ticket {
namespace {

// Fills cells from index 0 in order; the rest stay value-initialised, which the empty-list case
// shows counts as blank.
CellCodes cellsOf(std::initializer_list<int> numbers) {
    CellCodes cells{};
    int k = 0;
    for (const int n : numbers) cells[static_cast<std::size_t>(k++)] = static_cast<Code>(n);
    return cells;
}

TEST(Ticket, CodesMatchExactlyTheKeypadTexts) {
    EXPECT_EQ(codeOf(" "), kBlank);
    EXPECT_EQ(codeOf("7"), 7);
    EXPECT_EQ(codeOf("49"), 49);
    for (const char* other : {"", "  ", "0", "07", "50", "$\r\n", "7\r\n", " 7", "abc", "100"})
        EXPECT_EQ(codeOf(other), kOther) << other;
    for (int n = 0; n <= 49; ++n) EXPECT_EQ(codeOf(textOf(n)), n);
}

TEST(Ticket, PlayableChecksFirstAndSixthCellOfEachRow) {
    EXPECT_EQ(checkPlayable(cellsOf({})), Playable::Empty);
    EXPECT_EQ(checkPlayable(cellsOf({1, 2, 3, 4, 5})), Playable::IncompleteRow);
    EXPECT_EQ(checkPlayable(cellsOf({1, 2, 3, 4, 5, 6})), Playable::Yes);
    EXPECT_EQ(checkPlayable(cellsOf({1, 2, 3, 4, 5, 6, 7})), Playable::IncompleteRow);
    // Row 1 blank, row 2 complete: still "empty".
    CellCodes secondOnly{};
    for (int k = 6; k < 12; ++k) secondOnly[static_cast<std::size_t>(k)] = static_cast<Code>(k);
    // The first row alone decides emptiness, so a filled second row behind a blank first row still
    // gives Empty.
    EXPECT_EQ(checkPlayable(secondOnly), Playable::Empty);
}

TEST(Ticket, PricedRowsIsTheHighestRowWithItsSixthCellFilled) {
    CellCodes cells{};
    EXPECT_EQ(pricedRows(cells), 0);
    for (int k = 0; k < kCells; ++k) {
        cells[static_cast<std::size_t>(k)] = static_cast<Code>(k % 49 + 1);
        // For k = 5 the sixth cell is filled and (5 + 1) / 6 = 1 row; for k = 11 it gives 2.
        EXPECT_EQ(pricedRows(cells), (k + 1) / 6) << k;
    }
}

TEST(Ticket, DuplicatesAreReportedOncePerPairInOrder) {
    std::vector<std::pair<int, int>> pairs;
    const auto record = [&](int a, int b) { pairs.emplace_back(a, b); };
    forEachDuplicate(cellsOf({7, 7, 7, 8}), record);
    // Three equal cells give three pairs, each reported once, with the neighbouring pairs before
    // the wider one.
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {0, 2}}));

    pairs.clear();
    // The last of row 1 equal to the first of row 2: different rows are never compared.
    forEachDuplicate(cellsOf({1, 2, 3, 4, 5, 6, 6}), record);
    EXPECT_TRUE(pairs.empty());

    pairs.clear();
    forEachDuplicate(cellsOf({1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 9}), record);
    // Cells 6 and 11 are the first and last of row 2 and both hold 9; the reported indices count
    // across the whole ticket, not within the row.
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{6, 11}}));
}

}  // namespace
}  // namespace ks::ticket
