#include "game/evaluation.h"

#include <cmath>

#include "engine/calendar.h"
#include "engine/frequency_spread.h"
#include "engine/number_text.h"
#include "engine/odds.h"
#include "engine/prize_class_words.h"
#include "game/game.h"

namespace ks {

namespace {

constexpr const char* kNone = "–";

// Rounded to as many decimals as a reader needs at this size, in the program's number form: two
// significant digits below 1, so a small expectation does not read as 0.
std::string rounded(double value) {
    const double size = std::fabs(value);
    if (size > 0 && size < 1) {
        const double scale = std::pow(10.0, 1 - std::floor(std::log10(size)));
        return text::formatNumber(std::round(value * scale) / scale);
    }
    const double scale = size >= 100 ? 1 : size >= 10 ? 10 : 100;
    return text::formatNumber(std::round(value * scale) / scale);
}

std::string dm(double value) {
    return text::formatNumber(std::round(value * 100) / 100) + " DM";
}

std::string dm(Currency value) {
    return text::formatCurrency(value) + " DM";
}

std::string percent(double share) {
    const double p = share * 100;
    if (p >= 99.95) return "über 99,9 %";  // never quite certain
    if (p > 0 && p < 10) {
        // Two significant digits of a small chance.
        const double scale = std::pow(10.0, 1 - std::floor(std::log10(p)));
        return text::formatNumber(std::round(p * scale) / scale) + " %";
    }
    return text::formatNumber(std::round(p * 10) / 10) + " %";
}

// The mean waiting time: in weeks below a year.
std::string waitingTime(double years) {
    if (!std::isfinite(years)) return kNone;
    if (years < 1) {
        const std::string weeks = rounded(years * calendar::kWeeksPerYear);
        return weeks + (weeks == "1" ? " Woche" : " Wochen");
    }
    const std::string whole = rounded(years);
    return whole + (whole == "1" ? " Jahr" : " Jahre");
}

// Draw d since the calendar was at 0, as the main window shows its week and years.
std::string when(std::int64_t draw) {
    const std::int64_t year = (draw - 1) / calendar::kWeeksPerYear;
    const std::int64_t week = (draw - 1) % calendar::kWeeksPerYear + 1;
    return "Jahr " + text::formatWhole(year) + ", Woche " + text::formatWhole(week);
}

std::optional<odds::Fraction> payoutAtQuotasInForce(const Game& game) {
    std::array<Currency, kPrizeClasses> quotas{};
    for (int cls = 0; cls < kPrizeClasses; ++cls) {
        const auto quota = text::readAmount(game.text(id::quotaField(cls)));
        if (!quota) return std::nullopt;
        quotas[static_cast<std::size_t>(cls)] = *quota;
    }
    return odds::expectedPayoutPerRow(quotas);
}

void addBalance(Evaluation& e, const Game& game, std::optional<odds::Fraction> payout) {
    const BalanceHistory& history = game.balanceHistory();
    const GameState& s = game.state();
    const int rows = game.rowsOnTicket();
    const auto mark = [](const std::optional<BalanceHistory::Mark>& m) {
        return m ? dm(m->balance) + " (" + when(m->draw) + ")" : std::string(kNone);
    };
    e.balance.push_back({"Ziehungen seit Bilanz löschen", text::formatWhole(history.draws())});
    e.balance.push_back({"Tippreihen auf dem Schein", text::formatWhole(rows)});
    e.balance.push_back(
        {"Gewinn / Verlust", history.latest() ? dm(history.latest()->balance) : dm(Currency{})});
    if (payout) {
        e.expectedPerDraw = rows * payout->toDouble() - s.ZB.toDouble();
        e.balance.push_back(
            {"Zu erwarten", dm(*e.expectedPerDraw * static_cast<double>(history.draws()))});
    } else {
        e.balance.push_back({"Zu erwarten", kNone});
    }
    e.balance.push_back({"Bester Stand", mark(history.best())});
    e.balance.push_back({"Schlechtester Stand", mark(history.worst())});
    std::string back = kNone;
    if (payout) {
        back = dm(payout->toDouble()) + " je Reihe";
        if (s.AZ > Currency{})
            back += " (" + percent(payout->toDouble() / s.AZ.toDouble()) + " des Einsatzes)";
    }
    e.balance.push_back({"Auszahlung im Mittel", back});
}

void addClasses(Evaluation& e, const Game& game) {
    const int rows = game.rowsOnTicket();
    const std::int64_t draws = game.balanceHistory().draws();
    for (int cls = 0; cls < kPrizeClasses; ++cls) {
        const auto c = static_cast<std::size_t>(cls);
        const odds::ClassOutlook o = odds::outlook(cls, rows, draws);
        Evaluation::ClassFigures& f = e.classes[c];
        f.name = kPrizeClassWords[c].name;
        f.chance = "1 zu " + rounded(static_cast<double>(odds::kRowsPossible) /
                                     static_cast<double>(odds::kWinningRows[c]));
        f.won = text::formatCurrency(game.state().classCounters[c]);
        f.expected = rows > 0 ? rounded(o.expectedWins) : kNone;
        f.waiting = waitingTime(o.waitingYears);
        f.hundredYears = rows > 0 ? percent(o.chanceInHundredYears) : kNone;
    }
}

void addFrequencies(Evaluation& e, const Game& game) {
    const auto& counts = game.state().frequencies;
    const std::int64_t draws = countedDraws(counts);
    e.frequencies.push_back({"Ziehungen in der Statistik", text::formatWhole(draws)});
    e.frequencies.push_back({"Zu erwarten je Zahl", rounded(expectedFrequency(draws))});
    if (draws == 0) {
        e.frequencies.push_back({"Streuung", kNone});
        return;
    }
    e.frequencies.push_back({"Streuung", percent(relativeSpread(counts))});
    const auto high = std::max_element(counts.begin(), counts.end());
    const auto low = std::min_element(counts.begin(), counts.end());
    const auto number = [&counts](auto at) {
        return text::formatWhole(at - counts.begin() + 1) + " (" + text::formatWhole(*at) + "-mal)";
    };
    e.frequencies.push_back({"Am häufigsten", number(high)});
    e.frequencies.push_back({"Am seltensten", number(low)});
}

}  // namespace

Evaluation evaluate(const Game& game) {
    Evaluation e;
    addBalance(e, game, payoutAtQuotasInForce(game));
    addClasses(e, game);
    addFrequencies(e, game);
    return e;
}

}  // namespace ks
