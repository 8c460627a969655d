/*
 * Turns the game's current state, and the outcomes that may have been worked out beforehand, into
 * the strings of the window "Auswertung". evaluate fills the four sections in a fixed order, each
 * through one helper that only reads the Game. A missing input shows kWorking in place of a
 * figure, and a figure with no basis shows kNone. The helpers of simulated figures check for both
 * cases before touching the inputs.
 */
#include "game/evaluation.h"

#include <algorithm>
#include <cmath>

#include "engine/calendar.h"
#include "engine/frequency_spread.h"
#include "engine/number_text.h"
#include "engine/odds.h"
#include "engine/prize_class_words.h"
#include "game/evaluation_texts.h"
#include "game/game.h"

namespace ks {

namespace {

using namespace evaluation_text;

constexpr const char* kNone = "–";
constexpr const char* kWorking = "wird berechnet …";

// Reads the quota fields as the user left them. A single field that is no amount makes the whole
// payout unknown, rather than one computed from only some of the classes.
std::optional<odds::Fraction> payoutAtQuotasInForce(const Game& game) {
    std::array<Currency, kPrizeClasses> quotas{};
    for (int cls = 0; cls < kPrizeClasses; ++cls) {
        const auto quota = text::readAmount(game.text(id::quotaField(cls)));
        if (!quota) return std::nullopt;
        quotas[static_cast<std::size_t>(cls)] = *quota;
    }
    return odds::expectedPayoutPerRow(quotas);
}

void addBalance(Evaluation& e, const Game& game) {
    const BalanceHistory& history = game.balanceHistory();
    const GameState& s = game.state();
    const auto mark = [](const std::optional<BalanceHistory::Mark>& m) {
        return m ? amountInDm(m->balance) + " (" + afterDraws(m->draw) + ")" : std::string(kNone);
    };
    e.balance.push_back({"Ziehungen seit „Bilanz löschen“",
                         text::groupThousands(text::formatWhole(history.draws()))});
    e.balance.push_back({"Tippreihen auf dem Schein", text::formatWhole(game.rowsOnTicket())});
    // Before the first draw since a reset there is no latest balance, so zero is shown.
    e.balance.push_back({"Gewinn / Verlust", history.latest()
                                                 ? amountInDm(history.latest()->balance)
                                                 : amountInDm(Currency{})});
    e.balance.push_back({"Im Mittel zu erwarten", amountInDm(history.expected())});
    e.balance.push_back({"Einsätze, wenn gespart", amountInDm(s.totalStake)});
    e.balance.push_back({"Höchster Stand", mark(history.best())});
    e.balance.push_back({"Tiefster Stand", mark(history.worst())});
    std::string back = kNone;
    if (const auto payout = payoutAtQuotasInForce(game)) {
        back = amountInDm(payout->toDouble()) + " je Reihe";
        // The share of the stake is added only for a positive stake, so a zero stake never
        // divides. A payout of half the stake gives percent(0.5), that is "50 %".
        if (s.stakePerGame > Currency{})
            back +=
                " (" + percent(payout->toDouble() / s.stakePerGame.toDouble()) + " des Einsatzes)";
    }
    e.balance.push_back({"Auszahlung im Mittel", back});
}

void addTypical(Evaluation& e, const Game& game, const OutcomeBand* band) {
    // Without rows, or with a quota that is no amount, there is nothing to simulate.
    const bool none = game.rowsOnTicket() == 0 || !payoutAtQuotasInForce(game);
    // The check for none comes first and the check for band second; value is called only when band
    // is set, so the lambdas below may dereference band.
    const auto figure = [&](const char* label, auto&& value) {
        e.typical.push_back({label, none   ? std::string(kNone)
                                    : band ? value()
                                           : std::string(kWorking)});
    };
    const auto aheadAfter = [&](int years) {
        // The band is indexed by draws, one per week, so years are turned into weeks. A point the
        // band lacks shows the dash.
        const OutcomeBand::Point* p = band->at(years * calendar::kWeeksPerYear);
        return p ? chance(p->ahead) : std::string(kNone);
    };
    figure("Im Plus nach 1 Jahr", [&] { return aheadAfter(1); });
    figure("Im Plus nach 10 Jahren", [&] { return aheadAfter(10); });
    figure("Im Plus nach 100 Jahren", [&] { return aheadAfter(100); });
    figure("Typischer Stand nach 100 Jahren (Median)", [&] {
        const OutcomeBand::Point* p = band->at(100 * calendar::kWeeksPerYear);
        return p ? amountInDm(p->median) : std::string(kNone);
    });
    figure("Ihr Stand unter allen Spielern", [&] {
        const BalanceHistory& history = game.balanceHistory();
        if (!history.latest()) return std::string(kNone);
        // shareBelow may have no answer yet for this many draws; that shows kWorking rather than
        // the dash.
        const auto below = band->shareBelow(history.draws(), history.latest()->balance.toDouble());
        if (!below) return std::string(kWorking);
        return "besser als " + text::formatNumber(std::round(*below * 100)) + " % aller Spieler";
    });
    // The error of every share above, and how many players it rests on.
    const std::string players =
        band ? " (" + text::groupThousands(text::formatWhole(band->players)) + " Spieler)" : "";
    e.typical.push_back(
        {"Genauigkeit" + players,
         none   ? std::string(kNone)
         : band ? "± " + text::formatNumber(std::ceil(2 * band->shareError() * 1000) / 10) +
                      " Prozentpunkte"
                : std::string(kWorking)});
}

void addClasses(Evaluation& e, const Game& game, const TicketOutcomes* outcomes) {
    const int rows = game.rowsOnTicket();
    const std::int64_t draws = game.balanceHistory().draws();
    // The ticket's own chance per draw: exact for one row, counted over every draw for more.
    const bool counted = outcomes && outcomes->rows == game.ticketRows();
    for (int cls = 0; cls < kPrizeClasses; ++cls) {
        const auto c = static_cast<std::size_t>(cls);
        Evaluation::ClassFigures& f = e.classes[c];
        f.name = kPrizeClassWords[c].name;
        f.chance = "1 zu " + rounded(static_cast<double>(odds::kRowsPossible) /
                                     static_cast<double>(odds::kWinningRows[c]));
        f.won = text::groupThousands(text::formatCurrency(game.state().classCounters[c]));
        // Set before the checks below, so the expected count appears even while the outcomes are
        // still being worked out.
        f.expected = rows > 0 ? expectedCount(odds::outlook(cls, rows, draws).expectedWins) : kNone;
        if (rows == 0) {
            f.waiting = f.hundredYears = kNone;
            continue;
        }
        if (!counted) {
            f.waiting = f.hundredYears = kWorking;
            continue;
        }
        const double perDraw = outcomes->chance(cls);
        // A chance of zero per draw has no mean waiting time. Otherwise the wait is the inverse of
        // the chance, so 0.01 gives 100 draws.
        f.waiting = perDraw > 0 ? waitingTime(1 / perDraw) : kNone;
        // 1 - (1 - q)^5200 without losing the small chances to rounding.
        f.hundredYears =
            chance(-std::expm1(static_cast<double>(odds::kHundredYears) * std::log1p(-perDraw)));
    }
}

// The number and how many more share its count: "1 und 19 weitere: nie gezogen".
std::string numbersWith(const std::array<std::int64_t, kNumbers>& counts, std::int64_t count) {
    // The count must occur in counts. addFrequencies passes the minimum and maximum of the same
    // array, so find succeeds and first is the lowest number with that count. For example, numbers
    // 3 and 8 both drawn 12 times give "3 und 1 weitere: je 12-mal".
    const auto first = std::find(counts.begin(), counts.end(), count);
    const auto others = std::count(counts.begin(), counts.end(), count) - 1;
    std::string out = text::formatWhole(first - counts.begin() + 1);
    if (others > 0) out += " und " + text::formatWhole(others) + " weitere";
    if (count == 0) return out + ": nie gezogen";
    return out + (others > 0 ? ": je " : ": ") + text::groupThousands(text::formatWhole(count)) +
           "-mal";
}

void addFrequencies(Evaluation& e, const Game& game) {
    const auto& counts = game.state().frequencies;
    const std::int64_t draws = countedDraws(counts);
    e.frequencies.push_back(
        {"Ziehungen in der Statistik", text::groupThousands(text::formatWhole(draws))});
    e.frequencies.push_back({"Im Mittel zu erwarten je Zahl", rounded(expectedFrequency(draws))});
    // With no draw counted, the spread and the extremes mean nothing. Only the dash for the spread
    // is shown, and the extremes are left out.
    if (draws == 0) {
        e.frequencies.push_back({"Spannweite", kNone});
        return;
    }
    e.frequencies.push_back({"Spannweite", percent(relativeSpread(counts))});
    const auto [low, high] = std::minmax_element(counts.begin(), counts.end());
    e.frequencies.push_back({"Am häufigsten", numbersWith(counts, *high)});
    e.frequencies.push_back({"Am seltensten", numbersWith(counts, *low)});
}

}  // namespace

Evaluation evaluate(const Game& game, EvaluationInputs inputs) {
    Evaluation e;
    addBalance(e, game);
    addTypical(e, game, inputs.band);
    addClasses(e, game, inputs.outcomes);
    addFrequencies(e, game);
    return e;
}

}  // namespace ks
