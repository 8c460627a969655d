/*
 * Drives a Game through the same clicks, edits and timer ticks the windows use, and after each
 * step compares what the game shows with an independent reckoning of what must follow. Ticket
 * commands take a snapshot in beginPass, act, then give endPass the ticket expected after each
 * pass, from which it derives the exact message list and the stake. Draws go through drawWith,
 * which queues seven numbers and sorts the outcome into booked, refused or untouched. stakeUnread_
 * links editStake to endPass and checkInvariants, and checkedMessages_ lets checkInvariants vet
 * each recorded message once.
 */
#pragma once

// A game driven the way the windows drive it, with every step judged against what the rules of
// the game say must follow: the messages, the ticket, the counters and the balance.

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "decimal_oracle.h"
#include "engine/calendar.h"
#include "engine/ledger.h"
#include "engine/number_text.h"
#include "fuzz_check.h"
#include "game/game.h"
#include "game/messages.h"
#include "support/recording_host.h"
#include "support/scripted_random.h"

namespace ks::fuzz {

// Compared literally with the recorded message boxes, so these texts must match the game's
// character for character.
inline constexpr std::string_view kDuplicate = "Vorsicht !  Doppelte Zahl";
inline constexpr std::string_view kEmptyTicket = "Sie haben noch keine Zahlen getippt !";
inline constexpr std::string_view kIncompleteRow = "Unvollständige Reihe !";
// Below this the worst case of a draw's totals is clearly within the Currency range.
inline constexpr long double kClearlyBookable = 9.0e14L;

using Numbers = std::array<int, 72>;  // 0 for a blank cell
using Seven = std::array<int, 7>;     // six main numbers and the Zusatzzahl

// Seven distinct numbers 1 to 49 out of any bytes.
inline Seven sevenDistinct(std::string_view bytes) {
    // Bytes are reused cyclically by index, so one byte serves all seven picks; empty bytes give 1
    // to 7.
    Seven seven{};
    // Indexed by the number itself, 1 to 49; slot 0 stays unused.
    std::array<bool, 50> used{};
    for (std::size_t i = 0; i < seven.size(); ++i) {
        // Example: bytes "\x00\x31" give 1 from byte 0, then 49 % 49 + 1 = 1, which is taken and
        // steps to 2, then byte 0 again gives 1, 2 and finally 3.
        int n = bytes.empty() ? static_cast<int>(i) + 1
                              : static_cast<unsigned char>(bytes[i % bytes.size()]) % 49 + 1;
        while (used[static_cast<std::size_t>(n)]) n = n % 49 + 1;
        // The collision walk wraps 49 to 1 and always ends, because at most six of the 49 numbers
        // are taken.
        used[static_cast<std::size_t>(n)] = true;
        seven[i] = n;
    }
    return seven;
}

// Draws exactly the seven numbers set for the next draw: one attempt, no repeat, no nesting.
class QueuedRandom final : public RandomSource {
  public:
    // Resetting the count lets the next draw take all seven numbers again.
    void set(const Seven& numbers) {
        numbers_ = numbers;
        taken_ = 0;
    }
    // Only counted; checkBooked demands exactly one seed per booked draw and drawWith demands none
    // otherwise.
    void seed(float) override { ++seeds; }
    float next() override {
        FUZZ_CHECK(taken_ < numbers_.size(), "a draw asked for more than the seven numbers set");
        // Returns the centre of the n-th of 49 equal slices of [0, 1), e.g. 1 gives about 0.0102
        // and 49 about 0.9898, away from the slice edges.
        return (static_cast<float>(numbers_[taken_++]) - 0.5f) / 49.0f;
    }
    std::size_t taken() const { return taken_; }
    int seeds = 0;

  private:
    Seven numbers_{};
    // Starts at 7, so a draw before any set() fails the check on its first next().
    std::size_t taken_ = 7;
};

// The stake per game a ticket pass must take from this text: an amount whose twelvefold fits.
inline std::optional<Currency> validStake(std::string_view text) {
    // An unparsable text, one without an exact ten-thousandths value, or one whose value or
    // twelvefold overflows int64 gives no stake. The pass then keeps the old stake and shows the
    // stake message.
    const auto decimal = parseDecimal(text);
    if (!decimal) return std::nullopt;
    const auto raw = tenThousandths(*decimal);
    if (!raw || !fitsInt64(*raw) || !fitsInt64(*raw * 12)) return std::nullopt;
    return Currency::fromRaw(static_cast<std::int64_t>(*raw));
}

// 0 for the blank " ", 1 to 49 for "1" to "49", -1 for any other text.
inline int cellNumber(std::string_view text) {
    // A leading zero is rejected, so "07", "0" and "" all give -1, as does "50".
    if (text == " ") return 0;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (text.size() == 1 && digit(text[0]) && text[0] != '0') return text[0] - '0';
    if (text.size() == 2 && digit(text[0]) && digit(text[1]) && text[0] != '0') {
        const int n = (text[0] - '0') * 10 + (text[1] - '0');
        if (n <= 49) return n;
    }
    return -1;
}

// Six cells per row: cells 0 to 71 map to rows 0 to 11.
inline int rowOfCell(int k) {
    return k / 6;
}

// Equal pairs of numbers within each tip row: one warning each per ticket pass.
inline int duplicatePairs(const Numbers& numbers) {
    // seen[n] counts earlier occurrences in the row, so adding it before the increment counts
    // pairs: three equal numbers give 0 + 1 + 2 = 3 warnings.
    int pairs = 0;
    for (int row = 0; row < 12; ++row) {
        std::array<int, 50> seen{};
        for (int j = 0; j < 6; ++j) {
            const int n = numbers[static_cast<std::size_t>(row * 6 + j)];
            if (n > 0) pairs += seen[static_cast<std::size_t>(n)]++;
        }
    }
    return pairs;
}

// Returns the highest row whose sixth cell is filled. With cells filled from the front this is the
// count of complete rows: 9 numbers fill cell 5 but not cell 11, giving 1.
inline int completeRows(const Numbers& numbers) {
    int rows = 0;
    for (int row = 1; row <= 12; ++row)
        if (numbers[static_cast<std::size_t>(row * 6 - 1)] != 0) rows = row;
    return rows;
}

// Prize class of a row score (2 per main number, 1 for the Zusatzzahl), -1 for none.
inline int classOfScore(int score) {
    // Scores run 0 to 12 in a six-cell row. 6 (three mains) gives class 0, 7 class 1, both 8 and 9
    // give class 2, then 10, 11 and 12 give classes 3 to 5.
    constexpr std::array<int, 13> kClassOf{-1, -1, -1, -1, -1, -1, 0, 1, 2, 2, 3, 4, 5};
    return kClassOf[static_cast<std::size_t>(score)];
}

class GameHarness {
  public:
    // The message hook is set before the first call into the game, so even a box shown at start
    // goes through whileMessageOpen.
    GameHarness() {
        host.onMessage = [this](std::string_view) { whileMessageOpen(); };
        game.startupTick();
        game.splashStart();
    }
    // The hook captures this, so a copy would still report to the original harness.
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    testing::RecordingHost host;
    QueuedRandom random;
    testing::FixedClock clock;
    // Declared after host, random and clock, so those members are already constructed when the
    // game receives them.
    Game game{host, random, clock};

    const std::string& text(Id c) const { return game.text(c); }
    const GameState& state() const { return game.state(); }
    // A control counts as usable only while the main window is also enabled.
    bool usable(Id c) const {
        return game.control(c).enabled && game.control(c).visible &&
               game.control(id::MainWindow).enabled;
    }

    // Any cell text outside blank and 1 to 49 fails here, so callers only ever see 0 to 49.
    Numbers numbers() const {
        Numbers numbers{};
        for (int k = 0; k < 72; ++k) {
            const std::string& t = text(id::cell(k));
            numbers[static_cast<std::size_t>(k)] = cellNumber(t);
            FUZZ_CHECK(numbers[static_cast<std::size_t>(k)] >= 0, t);
        }
        return numbers;
    }

    // Fails at once on a text that does not read back as an amount.
    Currency shownAmount(Id c) const {
        const auto amount = text::readAmount(text(c));
        FUZZ_CHECK(amount.has_value(), text(c));
        return *amount;
    }

    // ---- Ticket commands, each with the ticket passes it must set off.

    void pressKey(int n) {
        // Usability is read before the click, since the click itself may change what is enabled.
        const Numbers before = numbers();
        const bool usableKey = usable(id::key(n));
        const TicketPass pass = beginPass();
        game.click(id::key(n));
        Numbers expected = before;
        // A usable key puts n in the first blank cell; an unusable key or a full ticket leaves the
        // ticket as it was.
        if (usableKey) {
            for (int& cell : expected) {
                if (cell != 0) continue;
                cell = n;
                break;
            }
        }
        // An unchanged ticket means no pass: no stake is read and no message may appear.
        endPass(pass, expected == before ? std::vector<Numbers>{} : std::vector{expected});
    }

    // Only the last filled cell is blanked, and only when the button was usable beforehand.
    void deleteLastNumber() {
        const Numbers before = numbers();
        const bool usableButton = usable(id::ClearLast);
        const TicketPass pass = beginPass();
        game.click(id::ClearLast);
        Numbers expected = before;
        for (int k = 71; k >= 0 && usableButton; --k) {
            if (expected[static_cast<std::size_t>(k)] == 0) continue;
            expected[static_cast<std::size_t>(k)] = 0;
            break;
        }
        endPass(pass, expected == before ? std::vector<Numbers>{} : std::vector{expected});
    }

    void deleteAllNumbers() {
        Numbers step = numbers();
        const bool usableButton = usable(id::ClearAll);
        const TicketPass pass = beginPass();
        game.click(id::ClearAll);
        // The cells are blanked from the last to the first, one pass each.
        std::vector<Numbers> passes;
        for (int k = 71; k >= 0 && usableButton; --k) {
            if (step[static_cast<std::size_t>(k)] == 0) continue;
            step[static_cast<std::size_t>(k)] = 0;
            passes.push_back(step);
        }
        endPass(pass, passes);
        // After a usable ClearAll, every cell must also have lost its match colouring from earlier
        // draws.
        if (usableButton)
            for (int k = 0; k < 72; ++k)
                FUZZ_CHECK(game.control(id::cell(k)).back == ColorRole::WindowBackground, "");
    }

    // The stake field is read at the next change of a cell.
    void editStake(std::string_view stake) {
        // The typed text must stay verbatim in the field and the stake must not change yet.
        // stakeUnread_ stops checkInvariants from demanding the formatted stake there.
        const auto before = state().stakePerGame;
        game.editText(id::StakePerGame, stake);
        FUZZ_CHECK(text(id::StakePerGame) == stake, stake);
        FUZZ_CHECK(state().stakePerGame == before, stake);
        stakeUnread_ = true;
    }

    // Used for quota fields, draw boxes and controls that take no text. A plain edit must never
    // touch the draw count or the stake per draw.
    void editText(Id c, std::string_view newText) {
        const GameState before = state();
        game.editText(c, newText);
        FUZZ_CHECK(
            state().drawCount == before.drawCount && state().stakePerDraw == before.stakePerDraw,
            newText);
    }

    // When the button is usable, the draw counter and calendar return to zero and all five balance
    // fields show "0"; otherwise nothing is asserted.
    void resetBalance() {
        const bool usableButton = usable(id::ResetBalance);
        game.click(id::ResetBalance);
        if (!usableButton) return;
        FUZZ_CHECK(state().drawCount == 0 && state().completedYears == 0 && state().weekOfYear == 0,
                   "");
        for (const Id c :
             {id::ProfitOrLoss, id::TotalStake, id::TotalWinnings, id::Weeks, id::Years})
            FUZZ_CHECK(text(c) == "0", text(c));
    }

    // ---- One draw set off by `act` (a click on "Ziehen", a tick of the run ...) with these
    // numbers queued: booked in full, refused with one message, or not run at all.
    template <typename Act>
    void drawWith(const Seven& seven, Act&& act) {
        // Queued before the snapshot. The quota texts and the profit colour are kept because
        // checkBooked judges the draw by the quotas as typed and by the colour as it was.
        random.set(seven);
        const Before before{state(),      numbers(),    host.messages.size(),
                            random.seeds, quotaTexts(), game.control(id::ProfitOrLoss).fore};
        act();
        // A changed draw count means booked, and checkBooked then forbids any message. Neither
        // change means the draw must not have touched the random source at all.
        const bool booked = state().drawCount != before.state.drawCount;
        const bool messaged = host.messages.size() != before.messages;
        if (booked)
            checkBooked(before, seven);
        else if (messaged)
            checkRefused(before);
        else
            FUZZ_CHECK(random.taken() == 0 && random.seeds == before.seeds, "a draw left no trace");
    }

    // ---- What holds after every command.
    void checkInvariants() {
        // Also confirms that each message box opened during the command has closed again.
        FUZZ_CHECK(!game.busy(), "busy after a command");
        const GameState& s = state();
        const Numbers ticket = numbers();
        bool blankSeen = false;
        for (const int n : ticket) {
            // Cells fill from the front: once a blank is seen, every later cell must be blank.
            FUZZ_CHECK(n == 0 || !blankSeen, "a filled cell after a blank one");
            blankSeen = blankSeen || n == 0;
        }

        // Class counters are Currency values holding whole, non-negative counts: raw is a multiple
        // of kScale.
        const auto isCount = [](Currency c) {
            return c.raw() >= 0 && c.raw() % Currency::kScale == 0;
        };
        FUZZ_CHECK(s.drawCount >= 0, text::formatWhole(s.drawCount));
        for (int c = 0; c < kPrizeClasses; ++c) {
            FUZZ_CHECK(isCount(s.classCounters[static_cast<std::size_t>(c)]),
                       text::formatCurrency(s.classCounters[static_cast<std::size_t>(c)]));
            FUZZ_CHECK(
                shownAmount(id::classLabel(c)) == s.classCounters[static_cast<std::size_t>(c)],
                text(id::classLabel(c)));
        }
        const std::int64_t draws = s.drawCount;
        FUZZ_CHECK(s.completedYears >= 0 && s.weekOfYear >= 0 && s.weekOfYear <= 52,
                   text::formatWhole(s.weekOfYear));
        // The calendar and the draw count must agree: draws equal completed years times
        // kWeeksPerYear plus the weeks of the current year.
        FUZZ_CHECK(draws == s.completedYears * calendar::kWeeksPerYear + s.weekOfYear,
                   text::formatWhole(draws));
        std::int64_t frequencies = 0;
        for (int n = 1; n <= 49; ++n) {
            FUZZ_CHECK(s.frequencies[static_cast<std::size_t>(n - 1)] >= 0,
                       text::formatWhole(s.frequencies[static_cast<std::size_t>(n - 1)]));
            frequencies += s.frequencies[static_cast<std::size_t>(n - 1)];
        }
        // Each booked draw adds one to each of its six main numbers and not to the Zusatzzahl, so
        // the sum stays a multiple of 6.
        FUZZ_CHECK(frequencies % 6 == 0, text::formatWhole(frequencies));

        // Stake per draw: the stake per game times the complete rows, and its twelvefold fits.
        FUZZ_CHECK(fitsInt64(Wide{s.stakePerGame.raw()} * 12),
                   text::formatCurrency(s.stakePerGame));
        // Computed in Wide so the product cannot overflow. Example: a stake of 2.50 with 9 numbers
        // gives one complete row and a stake per draw of 2.50.
        FUZZ_CHECK(Wide{s.stakePerDraw.raw()} == Wide{s.stakePerGame.raw()} * completeRows(ticket),
                   text::formatCurrency(s.stakePerDraw));
        FUZZ_CHECK(shownAmount(id::StakePerDraw) == s.stakePerDraw, text(id::StakePerDraw));
        // After a pass has read the field, it must show the stake in the game's own format.
        if (!stakeUnread_)
            FUZZ_CHECK(text(id::StakePerGame) == text::formatCurrency(s.stakePerGame),
                       text(id::StakePerGame));

        // Balance: read back exactly, profit = winnings - stake.
        const Currency stake = shownAmount(id::TotalStake);
        const Currency won = shownAmount(id::TotalWinnings);
        const Currency profit = shownAmount(id::ProfitOrLoss);
        // Wide keeps winnings minus stake from overflowing within the check itself.
        FUZZ_CHECK(Wide{profit.raw()} == Wide{won.raw()} - Wide{stake.raw()},
                   text(id::ProfitOrLoss));
        FUZZ_CHECK(stake == s.totalStake && won == s.totalWinnings, text(id::TotalStake));

        // checkedMessages_ advances past each message, so it is vetted once whichever command
        // raised it.
        for (; checkedMessages_ < host.messages.size(); ++checkedMessages_)
            FUZZ_CHECK(isKnownMessage(host.messages[checkedMessages_]),
                       host.messages[checkedMessages_]);
    }

  private:
    // Taken before a ticket command: stakeText is the text the first pass will read, and messages
    // marks where the command's messages begin.
    struct TicketPass {
        Numbers ticket;
        std::string stakeText;
        Currency stakeBefore;
        std::size_t messages;
    };
    // Taken before a draw; checkBooked and checkRefused compare against every field.
    struct Before {
        GameState state;
        Numbers ticket;
        std::size_t messages;
        int seeds;
        std::array<std::string, kPrizeClasses> quotas;
        ColorRole profitColour;
    };

    std::array<std::string, kPrizeClasses> quotaTexts() const {
        std::array<std::string, kPrizeClasses> quotas;
        for (int c = 0; c < kPrizeClasses; ++c)
            quotas[static_cast<std::size_t>(c)] = text(id::quotaField(c));
        return quotas;
    }

    // Known messages are the three ticket texts, the stake message and the two messages of each
    // prize class.
    static bool isKnownMessage(std::string_view message) {
        if (message == kDuplicate || message == kEmptyTicket || message == kIncompleteRow ||
            message == messages::kBadStake)
            return true;
        for (int c = 0; c < kPrizeClasses; ++c)
            if (message == messages::badQuota(c) || message == messages::quotaTooHigh(c))
                return true;
        return false;
    }

    TicketPass beginPass() const {
        return {numbers(), text(id::StakePerGame), state().stakePerGame, host.messages.size()};
    }

    // `passes` holds the ticket after each pass the command must have run.
    void endPass(const TicketPass& pass, const std::vector<Numbers>& passes) {
        // The ticket must end as after the last expected pass, or unchanged when no pass was
        // expected.
        FUZZ_CHECK(numbers() == (passes.empty() ? pass.ticket : passes.back()), "ticket");
        const auto stake = validStake(pass.stakeText);
        std::vector<std::string> expected;
        // Expected order, per pass: the stake message (first pass only, and only for an invalid
        // stake), then one duplicate warning per equal pair in that pass's ticket. Clearing a row
        // of 5, 5, 5 this way warns 1 time, then 0 times.
        for (std::size_t i = 0; i < passes.size(); ++i) {
            // The first pass writes the stake back, so only it can find a bad one.
            if (i == 0 && !stake) expected.emplace_back(messages::kBadStake);
            for (int d = duplicatePairs(passes[i]); d > 0; --d) expected.emplace_back(kDuplicate);
        }
        const std::vector<std::string> shown(
            host.messages.begin() + static_cast<std::ptrdiff_t>(pass.messages),
            host.messages.end());
        FUZZ_CHECK(shown == expected, pass.stakeText);
        // With no pass, stakeUnread_ keeps its value, since nothing has read the field.
        if (passes.empty()) {
            FUZZ_CHECK(state().stakePerGame == pass.stakeBefore, pass.stakeText);
            return;
        }
        // A valid text becomes the stake and an invalid one leaves the old stake. Either way the
        // pass has written the stake back, so the field is read.
        FUZZ_CHECK(state().stakePerGame == stake.value_or(pass.stakeBefore), pass.stakeText);
        stakeUnread_ = false;
    }

    // Runs from the host while a box is open: the game must report busy, and a timer tick must not
    // start a draw or seed the source.
    void whileMessageOpen() {
        FUZZ_CHECK(game.busy(), "not busy while a message box is open");
        const std::int64_t draws = state().drawCount;
        const int seeds = random.seeds;
        // The run's timer keeps firing while the box is open.
        game.tick();
        FUZZ_CHECK(state().drawCount == draws && random.seeds == seeds,
                   "a draw inside a message box");
    }

    void checkBooked(const Before& before, const Seven& seven) {
        const GameState& s = state();
        // A booked draw takes exactly the seven queued numbers with one seed, and raises no
        // message.
        FUZZ_CHECK(random.taken() == 7 && random.seeds == before.seeds + 1, "one attempt");
        FUZZ_CHECK(host.messages.size() == before.messages, host.messages.back());
        FUZZ_CHECK(s.drawCount == before.state.drawCount + 1, text::formatWhole(s.drawCount));
        for (int box = 1; box <= 7; ++box)
            FUZZ_CHECK(
                text(id::drawBox(box)) == std::to_string(seven[static_cast<std::size_t>(box - 1)]),
                text(id::drawBox(box)));

        // Scores and classes of the rows, the marks of the cells.
        const auto isMain = [&](int n) {
            for (int i = 0; i < 6; ++i)
                if (seven[static_cast<std::size_t>(i)] == n) return true;
            return false;
        };
        std::array<int, kPrizeClasses> tallies{};
        std::array<int, 12> scores{};
        // Marks and scores come from the ticket before the draw. The seven are distinct, so a cell
        // matches a main number or the Zusatzzahl, never both.
        for (int k = 0; k < 72; ++k) {
            const int n = before.ticket[static_cast<std::size_t>(k)];
            ColorRole mark = ColorRole::WindowBackground;
            if (n != 0 && isMain(n)) {
                mark = ColorRole::MainMatch;
                scores[static_cast<std::size_t>(rowOfCell(k))] += 2;
            } else if (n != 0 && n == seven[6]) {
                mark = ColorRole::ZusatzMatch;
                scores[static_cast<std::size_t>(rowOfCell(k))] += 1;
            }
            FUZZ_CHECK(game.control(id::cell(k)).back == mark, text(id::cell(k)));
        }
        // A row with a prize class adds one to that class's tally.
        for (const int score : scores)
            if (const int cls = classOfScore(score); cls >= 0)
                ++tallies[static_cast<std::size_t>(cls)];
        for (int c = 0; c < kPrizeClasses; ++c) {
            const int tally = tallies[static_cast<std::size_t>(c)];
            // Each class counter grows by exactly its number of winning rows this draw.
            FUZZ_CHECK(s.classCounters[static_cast<std::size_t>(c)] ==
                           before.state.classCounters[static_cast<std::size_t>(c)] +
                               Currency::whole(tally),
                       text(id::classLabel(c)));
            // The class stop ends a run when a ticked class wins.
            if (tally > 0 && game.control(id::check(c + 1)).checked)
                FUZZ_CHECK(!game.control(id::RunTimer).enabled, text(id::classLabel(c)));
        }
        // Only the six main numbers count toward frequencies, and each statistics box shows its
        // count as plain digits.
        for (int n = 1; n <= 49; ++n) {
            FUZZ_CHECK(
                s.frequencies[static_cast<std::size_t>(n - 1)] ==
                    before.state.frequencies[static_cast<std::size_t>(n - 1)] + (isMain(n) ? 1 : 0),
                text(id::statBox(n)));
            FUZZ_CHECK(text(id::statBox(n)) ==
                           std::to_string(s.frequencies[static_cast<std::size_t>(n - 1)]),
                       text(id::statBox(n)));
        }

        // The balance, against exact and long double arithmetic.
        std::array<double, kPrizeClasses> quotas{};
        for (int c = 0; c < kPrizeClasses; ++c) {
            const std::string& quotaText = before.quotas[static_cast<std::size_t>(c)];
            const auto quota = text::readNumber(quotaText);
            FUZZ_CHECK(quota.has_value(), quotaText);
            // The game must keep the very quota texts it used for this draw.
            FUZZ_CHECK(s.quotasAtLastDraw[static_cast<std::size_t>(c)] == quotaText, quotaText);
            quotas[static_cast<std::size_t>(c)] = *quota;
        }
        const Wide draws = s.drawCount;
        // The shown total stake must equal the current stake per draw times the draw count,
        // computed in Wide.
        FUZZ_CHECK(Wide{shownAmount(id::TotalStake).raw()} == Wide{s.stakePerDraw.raw()} * draws,
                   text(id::TotalStake));

        // won sums counter raw times quota, i.e. the total in raw units, and drawWon sums this
        // draw's rows times quota in whole units. Each gets a tolerance scaled by the sum of
        // magnitudes, and the total also 4 raw units of absolute slack.
        long double won = 0, wonMagnitude = 0, drawWon = 0, drawWonMagnitude = 0;
        for (int c = 0; c < kPrizeClasses; ++c) {
            const long double q = quotas[static_cast<std::size_t>(c)];
            const long double total =
                static_cast<long double>(s.classCounters[static_cast<std::size_t>(c)].raw()) * q;
            won += total;
            wonMagnitude += std::fabs(total);
            const long double thisDraw = tallies[static_cast<std::size_t>(c)] * q;
            drawWon += thisDraw;
            drawWonMagnitude += std::fabs(thisDraw);
        }
        const long double wonShown = shownAmount(id::TotalWinnings).raw();
        FUZZ_CHECK(std::fabs(wonShown - won) <= 4 + 1e-15L * wonMagnitude, text(id::TotalWinnings));
        const auto drawWonShown = text::readNumber(text(id::DrawWinnings));
        FUZZ_CHECK(drawWonShown.has_value(), text(id::DrawWinnings));
        FUZZ_CHECK(std::fabs(*drawWonShown - drawWon) <= 1e-13L * drawWonMagnitude,
                   text(id::DrawWinnings));

        const Currency profit = shownAmount(id::ProfitOrLoss);
        const ColorRole colour = game.control(id::ProfitOrLoss).fore;
        // A negative profit shows as Loss, a positive one as NoLoss, and zero keeps the colour it
        // had before the draw.
        if (profit < Currency{}) FUZZ_CHECK(colour == ColorRole::Loss, text(id::ProfitOrLoss));
        if (profit > Currency{}) FUZZ_CHECK(colour == ColorRole::NoLoss, text(id::ProfitOrLoss));
        if (profit == Currency{}) FUZZ_CHECK(colour == before.profitColour, text(id::ProfitOrLoss));
    }

    void checkRefused(const Before& before) {
        const GameState& s = state();
        // A refusal shows exactly one message and draws no number.
        FUZZ_CHECK(host.messages.size() == before.messages + 1, host.messages.back());
        FUZZ_CHECK(random.taken() == 0, "numbers drawn for a refused draw");
        const std::string& message = host.messages.back();
        for (int c = 0; c < kPrizeClasses; ++c)
            FUZZ_CHECK(s.classCounters[static_cast<std::size_t>(c)] ==
                           before.state.classCounters[static_cast<std::size_t>(c)],
                       message);
        FUZZ_CHECK(s.totalStake == before.state.totalStake &&
                       s.totalWinnings == before.state.totalWinnings,
                   message);
        // A refused draw falls back to the manual mode.
        FUZZ_CHECK(!game.control(id::RunTimer).enabled, message);
        FUZZ_CHECK(game.control(id::ManualOption).checked && !game.control(id::AutoOption).checked,
                   message);

        const Numbers& ticket = before.ticket;
        // Causes are tried in order. A blank first cell means an empty ticket; next, a row that
        // has begun but lacks its sixth cell means an incomplete row.
        if (ticket[0] == 0) {
            FUZZ_CHECK(message == kEmptyTicket, message);
            return;
        }
        bool incomplete = false;
        for (int row = 0; row < 12; ++row)
            incomplete = incomplete || (ticket[static_cast<std::size_t>(row * 6)] != 0 &&
                                        ticket[static_cast<std::size_t>(row * 6 + 5)] == 0);
        if (incomplete) {
            FUZZ_CHECK(message == kIncompleteRow, message);
            return;
        }
        // The ticket is playable: only a quota or the stake that cannot be booked refuses it.
        long double worst = 0;
        for (int c = 0; c < kPrizeClasses; ++c) {
            const std::string& quotaText = before.quotas[static_cast<std::size_t>(c)];
            const auto quota = text::readNumber(quotaText);
            if (quota)
                worst += (static_cast<long double>(
                              before.state.classCounters[static_cast<std::size_t>(c)].raw()) /
                              Currency::kScale +
                          12) *
                         std::fabs(static_cast<long double>(*quota));
            // Classes are checked in order: an unreadable quota must name this class, and a
            // readable one lets the loop go on to the next.
            if (message == messages::badQuota(c)) {
                FUZZ_CHECK(!quota, quotaText);
                return;
            }
            if (message == messages::quotaTooHigh(c)) {
                FUZZ_CHECK(quota && worst >= kClearlyBookable, quotaText);
                return;
            }
            FUZZ_CHECK(quota.has_value(), quotaText);
        }
        // Only the stake message remains, and it is accepted only if the winnings bound plus the
        // total stake after this draw could reach kClearlyBookable.
        FUZZ_CHECK(message == messages::kBadStake, message);
        const long double stake =
            std::fabs(static_cast<long double>(before.state.stakePerDraw.raw())) /
            Currency::kScale * static_cast<long double>(before.state.drawCount + 1);
        FUZZ_CHECK(worst + stake >= kClearlyBookable, text(id::StakePerGame));
    }

    bool stakeUnread_ = true;  // edited (or at its start text) and not yet read by a ticket pass
    // Index of the first recorded message that checkInvariants has not yet vetted.
    std::size_t checkedMessages_ = 0;
};

}  // namespace ks::fuzz
