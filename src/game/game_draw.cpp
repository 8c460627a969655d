// The draw command and the change handlers it sets off.
#include <cstring>

#include "engine/calendar.h"
#include "engine/ledger.h"
#include "engine/prize_class.h"
#include "game/game.h"

namespace ks {

namespace {
constexpr std::string_view kEmptyTicket = "Sie haben noch keine Zahlen getippt !";
constexpr std::string_view kIncompleteRow = "Unvollständige Reihe !";

// Leaves the counter at 0 again however the draw ends.
struct DepthGuard {
    explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    int& depth_;
};
}  // namespace

void Game::tick() {
    // Timers keep firing inside a message box's event loop: never start a draw inside another.
    if (!control(id::Timer1).enabled || busy()) return;
    draw();
}

void Game::draw() {
    if (drawDepth_ > 0) return;
    const DepthGuard guard(drawDepth_);

    for (int cls = 0; cls < kPrizeClasses; ++cls) setVisible(id::notice(cls), false);
    if (!precheck()) return;

    std::array<std::string_view, kPrizeClasses> quotaTexts;
    for (int c = 0; c < kPrizeClasses; ++c) quotaTexts[c] = text(id::quotaField(c));
    // Only the rows on the ticket can win: one class each at most in one draw.
    const ledger::Bookable bookable =
        ledger::checkBookable(quotaTexts, state_, ticket::pricedRows(cells_), quotaReader_);
    if (!bookable.ok) {
        failDraw(bookable.badStake ? std::string(ledger::kBadStake)
                                   : ledger::badQuotaMessage(bookable.badClass));
        return;
    }

    drawAttempt();
    std::array<int, kPrizeClasses> tallies{};
    evaluatePrizeClasses(tallies);
    book(bookable.quotas, tallies);
    countStatistics();
}

bool Game::precheck() {
    switch (ticket::checkPlayable(cells_)) {
        case ticket::Playable::Yes:
            return true;
        case ticket::Playable::Empty:
            failDraw(kEmptyTicket);
            return false;
        case ticket::Playable::IncompleteRow:
            failDraw(kIncompleteRow);
            return false;
    }
    return false;
}

void Game::failDraw(std::string_view text) {
    message(text);
    runModeCommand(modes::Command::Manual);
    setChecked(id::Option1, true);
    setChecked(id::Option2, false);
}

void Game::drawAttempt() {
    for (;;) {
        random_.seed(static_cast<float>(clock_.secondsSinceMidnight()));
        for (int box = 1; box <= 7; ++box) setText(id::drawBox(box), ticket::textOf(0));
        for (int row = 1; row <= ticket::kRows; ++row) state_.rowScore(row) = Currency{};
        for (int k = 0; k < ticket::kCells; ++k) setBack(id::cell(k), ColorRole::WindowBackground);
        for (int box = 1; box <= 7; ++box) {
            drawn_[box - 1] = drawnNumber(random_.next());
            setText(id::drawBox(box), ticket::textOf(drawn_[box - 1]));
        }
        // Pairs in the order 1-2; 2-3, 1-3; 3-4, 2-4, 1-4; ...: any equal pair means a new attempt.
        bool distinct = true;
        for (int j = 1; j < 7 && distinct; ++j)
            for (int i = j - 1; i >= 0 && distinct; --i) distinct = drawn_[i] != drawn_[j];
        if (distinct) return;
    }
}

// The change handler of draw box 1 to 7: mark every cell holding the box's text and score its row.
void Game::matchDrawBox(int box) {
    const ticket::Code code = ticket::codeOf(text(id::drawBox(box)));
    if (code == ticket::kOther) return;  // cells only ever hold " " or "1" to "49"
    const ColorRole mark = box == 7 ? ColorRole::Magenta : ColorRole::Yellow;
    const Currency points = Currency::fromRaw(pointsOfDrawBox(box) * Currency::kScale);
    // Most boxes match one or two cells: let memchr skip the rest.
    const auto* const first = reinterpret_cast<const char*>(cells_.data());
    const auto* const end = first + ticket::kCells;
    for (const char* at = first;
         (at = static_cast<const char*>(std::memchr(at, code, static_cast<std::size_t>(end - at))));
         ++at) {
        const int k = static_cast<int>(at - first);
        setBack(id::cell(k), mark);
        state_.rowScore(ticket::rowOf(k)) += points;
    }
}

void Game::evaluatePrizeClasses(std::array<int, kPrizeClasses>& tallies) {
    tallies.fill(0);
    std::array<int, ticket::kRows + 1> classOfRow{};
    for (int row = 1; row <= ticket::kRows; ++row)
        classOfRow[row] = prizeClassOf(state_.rowScore(row));
    for (int cls = 0; cls < kPrizeClasses; ++cls) {
        for (int row = 1; row <= ticket::kRows; ++row) {
            if (classOfRow[row] != cls) continue;
            state_.classCounter(cls) += Currency::whole(1);
            ++tallies[static_cast<std::size_t>(cls)];
            for (int lower = 0; lower < cls; ++lower) setVisible(id::notice(lower), false);
            setVisible(id::notice(cls), true);
        }
        if (cls == kPrizeClasses - 1) {
            for (int row = 1; row <= ticket::kRows; ++row) {
                const ColorRole role =
                    classOfRow[row] != kNoPrize ? ColorRole::Cyan : ColorRole::WindowFrame;
                setFore(id::rowLabel(ticket::kRows - row), role);
                setFore(id::rowLine(row), role);
            }
        }
        setAmount(id::classLabel(cls), state_.classCounter(cls));
    }
}

void Game::book(const std::array<double, kPrizeClasses>& quotas,
                const std::array<int, kPrizeClasses>& tallies) {
    // Quotas and class totals.
    for (int c = 0; c < kPrizeClasses; ++c) state_.Quote[c] = text(id::quotaField(c));
    const ledger::Booking booking = ledger::book(state_, tallies, quotas);

    state_.A += Currency::whole(1);
    calendar::advanceWeek(state_);
    if (calendar::hundredYearsComplete(state_)) runModeCommand(modes::Command::Stop);

    // Balance.
    const Currency stake = state_.ZB * (state_.A.raw() / Currency::kScale);
    const Currency profit = Currency{} - stake + booking.totalWinnings;
    state_.ZX = stake;
    state_.ZY = booking.totalWinnings;
    setAmount(id::Text22, profit);
    if (profit < Currency{}) setFore(id::Text22, ColorRole::Red);
    if (profit > Currency{}) setFore(id::Text22, ColorRole::Black);
    setNumber(id::Text8, booking.drawWinningsSum);

    setWhole(id::Label22, state_.Q);
    setWhole(id::Label33, state_.P);
    setAmount(id::Text25, booking.totalWinnings);
    setAmount(id::Text24, stake);
}

void Game::countStatistics() {
    for (int n = 1; n <= 49; ++n) {
        for (int box = 0; box < 6; ++box) {
            if (drawn_[box] == n) {
                ++state_.frequency(n);
                break;
            }
        }
        setWhole(id::statBox(n), state_.frequency(n));
    }
}

}  // namespace ks
