// Ticket entry: the keypad, the checks after every change of a cell, and the corrections.
#include "engine/ledger.h"
#include "engine/number_text.h"
#include "game/game.h"
#include "game/messages.h"

namespace ks {

namespace {
constexpr std::int64_t kMaxRows = kRows;
}  // namespace

void Game::pressKey(int number) {
    if (number < 1 || number > kNumbers) return;
    if (const auto cell = ticket::firstBlankCell(cells_)) {
        // Said before the checks of the new number, which may warn of a duplicate.
        announce(announcements::numberEntered(*cell, number));
        setText(id::cell(*cell), ticket::textOf(number));
    }
}

// The change handler of the ticket cells: one pass after every change of a cell's text.
void Game::ticketChecks(int cell) {
    // The cells are kept as codes beside their texts.
    cells_[static_cast<std::size_t>(cell)] = ticket::codeOf(text(id::cell(cell)));

    // The stake per game, written back in its shortest form. A text that is no amount, or whose
    // twelvefold would not fit, keeps the stake in force and says so once: the field is rewritten,
    // so the next pass reads a valid text again.
    const auto amount = text::readAmount(text(id::StakePerGame));
    const bool valid = amount && amount->tryTimes(kMaxRows).has_value();
    if (valid) state_.stakePerGame = *amount;
    setAmount(id::StakePerGame, state_.stakePerGame);

    state_.stakePerDraw = state_.stakePerGame * ticket::pricedRows(cells_);
    const std::string stakeBefore = text(id::StakePerDraw);
    setAmount(id::StakePerDraw, state_.stakePerDraw);
    if (text(id::StakePerDraw) != stakeBefore)
        announce(announcements::stakePerWeek(text(id::StakePerDraw)));
    if (!valid) message(messages::kBadStake);

    ticket::forEachDuplicate(cells_, [this](int, int) { message(messages::kDuplicate); });
}

void Game::deleteLastNumber() {
    if (const auto cell = ticket::lastFilledCell(cells_)) {
        announce(announcements::numberDeleted(*cell));
        setText(id::cell(*cell), ticket::textOf(0));
    }
    if (!ticket::lastFilledCell(cells_)) announce(announcements::ticketEmpty());
}

void Game::deleteAllNumbers() {
    announce(announcements::allNumbersDeleted());
    announce(announcements::ticketEmpty());
    for (int k = kCells - 1; k >= 0; --k) setText(id::cell(k), ticket::textOf(0));
    for (int k = 0; k < kCells; ++k) setBack(id::cell(k), ColorRole::WindowBackground);
}

int Game::rowsOnTicket() const {
    return ticket::pricedRows(cells_);
}

std::vector<TicketRow> Game::ticketRows() const {
    std::vector<TicketRow> rows(static_cast<std::size_t>(rowsOnTicket()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t i = 0; i < kRowLength; ++i) rows[r][i] = cells_[r * kRowLength + i];
    return rows;
}

}  // namespace ks
