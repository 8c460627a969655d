// The draw command, its steps and the change handlers its writes set off.
#include <algorithm>

#include "engine/calendar.h"
#include "engine/frequency_spread.h"
#include "engine/ledger.h"
#include "engine/prize_class.h"
#include "game/game.h"

#include "engine/odds.h"
#include "game/messages.h"

namespace ks {

namespace {
constexpr int kZusatzzahlBox = kMainNumbers;  // the last draw box

// Leaves the counter at 0 again however the draw ends.
struct DepthGuard {
    explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    int& depth_;
};

// A text as a screen reader says it: without the line breaks the game keeps after a value.
std::string_view trimmed(std::string_view text) {
    const auto end = text.find_last_not_of(" \r\n");
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

// Pairs in the order 1-2; 2-3, 1-3; 3-4, 2-4, 1-4; ...
bool allDistinct(const std::array<int, kDrawBoxes>& drawn) {
    for (std::size_t j = 1; j < drawn.size(); ++j)
        for (std::size_t i = j; i-- > 0;)
            if (drawn[i] == drawn[j]) return false;
    return true;
}
}  // namespace

void Game::tick() {
    // Timers keep firing inside a message box's event loop: never start a draw inside another.
    if (!control(id::RunTimer).enabled || busy()) return;
    draw();
}

void Game::draw() {
    if (drawDepth_ > 0) return;
    const DepthGuard guard(drawDepth_);
    const bool inRun = running();
    runEnded_ = false;
    runEnd_ = announcements::RunEnd::StopPressed;

    hideNotices();
    if (!precheck()) return;
    const std::optional<ledger::Quotas> quotas = quotaCheck();
    if (!quotas) return;
    drawAttempt();  // every draw box written runs matchDrawBox()
    const ledger::Tallies tallies = evaluatePrizeClasses();  // every count runs classStopCheck()
    book(*quotas, tallies);
    countStatistics();
    announceDraw(inRun);
}

// A stop at a class also says the draw that reached it.
void Game::announceRunEnd() {
    const bool atClass = runEnd_ == announcements::RunEnd::ClassReached;
    announce(announcements::runEnded(runEnd_, runEndClass_, atClass ? lastDrawResult() : "",
                                     trimmed(text(id::Years)), trimmed(text(id::Weeks)),
                                     trimmed(text(id::ProfitOrLoss))));
}

std::string Game::lastDrawResult() const {
    std::array<int, kRows> classOfRow{};
    for (std::size_t r = 0; r < classOfRow.size(); ++r)
        classOfRow[r] = prizeClassOf(state_.rowScores[r]);
    return announcements::drawResult(drawn_, classOfRow, trimmed(text(id::DrawWinnings)));
}

// A draw by hand says what it brought; in an automatic run only the draw that ends it speaks,
// and says why the run stopped.
void Game::announceDraw(bool inRun) {
    if (runEnded_) return announceRunEnd();
    if (!inRun) announce(lastDrawResult());
}

void Game::hideNotices() {
    for (int cls = 0; cls < kPrizeClasses; ++cls) setVisible(id::notice(cls), false);
}

// The ticket must hold at least one number and no tip row may be begun and left incomplete.
bool Game::precheck() {
    switch (ticket::checkPlayable(cells_)) {
        case ticket::Playable::Yes:
            return true;
        case ticket::Playable::Empty:
            announce(announcements::nothingToPlay(0));
            failDraw(messages::kEmptyTicket);
            return false;
        case ticket::Playable::IncompleteRow:
            announce(announcements::nothingToPlay(ticket::firstIncompleteRow(cells_)));
            failDraw(messages::kIncompleteRow);
            return false;
    }
    return false;
}

// Every quota must read as a number, and even a win of every row on the ticket must leave the
// totals and the stake bookable. Only the rows on the ticket can win: one class each at most in
// one draw.
std::optional<ledger::Quotas> Game::quotaCheck() {
    std::array<std::string_view, kPrizeClasses> quotaTexts;
    for (int cls = 0; cls < kPrizeClasses; ++cls)
        quotaTexts[static_cast<std::size_t>(cls)] = text(id::quotaField(cls));
    const ledger::Bookable bookable =
        ledger::checkBookable(quotaTexts, state_, ticket::pricedRows(cells_));
    if (bookable.ok) return bookable.quotas;
    if (bookable.badStake)
        failDraw(messages::kBadStake);
    else if (bookable.quotaTooHigh)
        failDraw(messages::quotaTooHigh(bookable.badClass));
    else
        failDraw(messages::badQuota(bookable.badClass));
    return std::nullopt;
}

// Attempts until the seven numbers are distinct; a repeated attempt leaves no trace of the one
// before.
void Game::drawAttempt() {
    do {
        random_.seed(static_cast<float>(clock_.secondsSinceMidnight()));
        blankDrawBoxes();
        clearMarks();
        drawSeven();
    } while (!allDistinct(drawn_));
}

// The blank " " matches the blank cells, so this marks and scores them: clearMarks() follows.
void Game::blankDrawBoxes() {
    for (int box = 0; box < kDrawBoxes; ++box) setText(id::DrawBoxes.at(box), ticket::textOf(0));
}

void Game::clearMarks() {
    state_.rowScores.fill(Currency{});
    for (int k = 0; k < kCells; ++k) setBack(id::cell(k), ColorRole::WindowBackground);
}

void Game::drawSeven() {
    for (int box = 0; box < kDrawBoxes; ++box) {
        const int number = drawnNumber(random_.next());
        drawn_[static_cast<std::size_t>(box)] = number;
        setText(id::DrawBoxes.at(box), ticket::textOf(number));
    }
}

// The change handler of the draw boxes: mark every cell holding the box's text and score its row.
void Game::matchDrawBox(int box) {
    const ticket::Code code = ticket::codeOf(text(id::DrawBoxes.at(box)));
    if (code == ticket::kOther) return;  // cells only ever hold " " or "1" to "49"
    const bool zusatzzahl = box == kZusatzzahlBox;
    const ColorRole mark = zusatzzahl ? ColorRole::ZusatzMatch : ColorRole::MainMatch;
    const Currency points = Currency::whole(zusatzzahl ? kPointsZusatzzahl : kPointsMainNumber);
    for (int k = 0; k < kCells; ++k) {
        if (cells_[static_cast<std::size_t>(k)] != code) continue;
        setBack(id::cell(k), mark);
        state_.rowScores[static_cast<std::size_t>(ticket::rowOf(k) - 1)] += points;
    }
}

// Counts the winning rows class by class, lowest first, and shows the notice of the highest class
// won. Writing a class's count runs its class stop check.
ledger::Tallies Game::evaluatePrizeClasses() {
    std::array<int, kRows> classOfRow{};
    for (std::size_t r = 0; r < classOfRow.size(); ++r)
        classOfRow[r] = prizeClassOf(state_.rowScores[r]);

    ledger::Tallies tallies{};
    for (int cls = 0; cls < kPrizeClasses; ++cls) {
        const auto c = static_cast<std::size_t>(cls);
        for (const int rowClass : classOfRow) {
            if (rowClass != cls) continue;
            state_.classCounters[c] += Currency::whole(1);
            ++tallies[c];
            for (int lower = 0; lower < cls; ++lower) setVisible(id::notice(lower), false);
            setVisible(id::notice(cls), true);
        }
        // The rows take their colours in the pass of the highest class, before its count shows.
        if (cls == kPrizeClasses - 1) colourWinningRows(classOfRow);
        setAmount(id::classLabel(cls), state_.classCounters[c]);
    }
    return tallies;
}

void Game::colourWinningRows(const std::array<int, kRows>& classOfRow) {
    for (int row = 1; row <= kRows; ++row) {
        const bool won = classOfRow[static_cast<std::size_t>(row - 1)] != kNoPrize;
        const ColorRole role = won ? ColorRole::WinningRow : ColorRole::WindowFrame;
        setFore(id::rowLabel(kRows - row), role);
        setFore(id::rowLine(row), role);
    }
}

void Game::book(const ledger::Quotas& quotas, const ledger::Tallies& tallies) {
    // Quotas and class totals.
    for (int cls = 0; cls < kPrizeClasses; ++cls)
        state_.quotasAtLastDraw[static_cast<std::size_t>(cls)] = text(id::quotaField(cls));
    const ledger::Booking booking = ledger::sumWinnings(state_, tallies, quotas);

    ++state_.drawCount;
    calendar::advanceWeek(state_);
    if (calendar::hundredYearsComplete(state_)) {
        runEnd_ = announcements::RunEnd::HundredYears;
        runModeCommand(modes::Command::Stop);
    }

    // Balance.
    const Currency stake = state_.stakePerDraw * state_.drawCount;
    const Currency profit = Currency{} - stake + booking.totalWinnings;
    state_.totalStake = stake;
    state_.totalWinnings = booking.totalWinnings;
    // What this draw was expected to bring: the rows played at the quotas in force, less the stake.
    balance_.record(profit, rowsOnTicket() * odds::expectedPayoutPerRow(quotas) -
                                state_.stakePerDraw.toDouble());
    setAmount(id::ProfitOrLoss, profit);
    if (profit < Currency{}) setFore(id::ProfitOrLoss, ColorRole::Loss);
    if (profit > Currency{}) setFore(id::ProfitOrLoss, ColorRole::NoLoss);
    setNumber(id::DrawWinnings, booking.drawWinningsSum);

    setWhole(id::Weeks, state_.weekOfYear);
    setWhole(id::Years, state_.completedYears);
    setAmount(id::TotalWinnings, booking.totalWinnings);
    setAmount(id::TotalStake, stake);
}

// The six main numbers each count once; the Zusatzzahl does not count.
void Game::countStatistics() {
    const auto mainNumbersEnd = drawn_.begin() + kMainNumbers;
    for (int n = 1; n <= kNumbers; ++n) {
        auto& frequency = state_.frequencies[static_cast<std::size_t>(n - 1)];
        if (std::find(drawn_.begin(), mainNumbersEnd, n) != mainNumbersEnd) ++frequency;
        setWhole(id::statBox(n), frequency);
    }
    spread_.add(relativeSpread(state_.frequencies));
}

// A draw that cannot run says why and falls back to the manual mode.
void Game::failDraw(std::string_view text) {
    const bool endsRun = running();
    message(text);
    runModeCommand(modes::Command::Manual);
    setChecked(id::ManualOption, true);
    setChecked(id::AutoOption, false);
    if (endsRun) announce(announcements::backToManual());
}

}  // namespace ks
