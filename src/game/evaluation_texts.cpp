/*
 * Number forms of the window "Auswertung": every value is rounded by a rule that depends on its
 * size, then goes through the program's German number formatting with the thousands grouped.
 */
#include "game/evaluation_texts.h"

#include <cmath>

#include "engine/calendar.h"
#include "engine/number_text.h"

namespace ks::evaluation_text {

namespace {

std::string grouped(double value) {
    return text::groupThousands(text::formatNumber(value));
}

// Rounded to `digits` significant digits.
double significant(double value, int digits) {
    // Zero and non-finite values come back unchanged, since log10 of zero is not finite. For
    // example, 1234.5 to two digits gives scale 10^(2-1-3) = 0.01 and so 1200.
    if (value == 0 || !std::isfinite(value)) return value;
    const double scale = std::pow(10.0, digits - 1 - std::floor(std::log10(std::fabs(value))));
    return std::round(value * scale) / scale;
}

std::string plural(std::int64_t count, const char* one, const char* many) {
    return text::groupThousands(text::formatWhole(count)) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string rounded(double value) {
    const double size = std::fabs(value);
    // Values from 1 up keep one decimal below 100, and whole values from 100 on. So 0.734 gives
    // 0.73, 60.94 gives 60.9 and 123.6 gives 124.
    if (size > 0 && size < 1) return grouped(significant(value, 2));
    const double scale = size >= 100 ? 1 : 10;
    return grouped(std::round(value * scale) / scale);
}

std::string amountInDm(double value) {
    return grouped(std::round(value * 100) / 100) + " DM";
}

std::string amountInDm(Currency value) {
    return text::groupThousands(text::formatCurrency(value)) + " DM";
}

std::string chance(double share) {
    const double p = share * 100;
    if (p >= 99.95) return "über 99,9 %";  // never quite certain
    if (p <= 0) return "0 %";
    if (p < 0.001) return "unter 0,001 %";
    if (p < 10) return grouped(significant(p, 2)) + " %";
    return grouped(std::round(p * 10) / 10) + " %";
}

std::string percent(double share) {
    const double p = share * 100;
    if (p != 0 && std::fabs(p) < 10) return grouped(significant(p, 2)) + " %";
    return grouped(std::round(p)) + " %";
}

std::string expectedCount(double count) {
    if (count > 0 && count < 0.01)
        return "fast 0 (1 zu " + grouped(significant(1 / count, 3)) + ")";
    return rounded(count);
}

std::string waitingTime(double draws) {
    if (!std::isfinite(draws)) return "–";
    if (draws < calendar::kWeeksPerYear) {
        const std::string weeks = rounded(draws);
        // Singular or plural is chosen on the rounded text, so the singular appears only when it
        // reads exactly "1".
        return weeks + (weeks == "1" ? " Woche" : " Wochen");
    }
    const std::string years = rounded(draws / calendar::kWeeksPerYear);
    return years + (years == "1" ? " Jahr" : " Jahre");
}

std::string tick(double value, double step) {
    return grouped(std::round(value / step) * step);
}

std::string afterDraws(std::int64_t draws) {
    const std::int64_t years = draws / calendar::kWeeksPerYear;
    const std::int64_t weeks = draws % calendar::kWeeksPerYear;
    std::string out = "nach ";
    if (years > 0) out += plural(years, "Jahr", "Jahren");
    if (years > 0 && weeks > 0) out += " und ";
    // Zero draws still get a week part, "nach 0 Wochen", since a text with neither part would end
    // after "nach".
    if (weeks > 0 || years == 0) out += plural(weeks, "Woche", "Wochen");
    return out;
}

}  // namespace ks::evaluation_text
