/*
 * Converts between numbers and text with a decimal comma. Both readers use splitDecimal, which
 * trims whitespace and accepts an optional sign, digits and one comma. readNumber yields a double
 * through from_chars, and readAmount builds a Currency exactly. The writers print integers,
 * Currency without trailing zeros, and doubles at 15 significant digits without exponent;
 * groupThousands adds dots between digit triples.
 */
#include "engine/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace ks::text {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Only ASCII whitespace is removed, so the trailing "\r\n" of the default quota texts drops away.
std::string_view trim(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The parts of a number text: [sign] digits [',' digits], at least one digit in all.
struct DecimalParts {
    bool negative = false;
    std::string_view whole;
    std::string_view fraction;
};

std::optional<DecimalParts> splitDecimal(std::string_view text) {
    text = trim(text);
    DecimalParts parts;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        parts.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Only the first comma splits; a second one lands in the fraction and fails the digit test. A
    // dot is no separator, so "1.5" is rejected.
    const auto comma = text.find(',');
    parts.whole = text.substr(0, comma);
    if (comma != std::string_view::npos) parts.fraction = text.substr(comma + 1);
    const auto allDigits = [](std::string_view s) {
        for (const char c : s)
            if (c < '0' || c > '9') return false;
        return true;
    };
    if (!allDigits(parts.whole) || !allDigits(parts.fraction)) return std::nullopt;
    // One side may be empty, so ",5" and "5," are accepted. A lone sign, a lone comma or an empty
    // text is not.
    if (parts.whole.empty() && parts.fraction.empty()) return std::nullopt;
    return parts;
}

}  // namespace

std::string formatWhole(std::int64_t value) {
    std::array<char, 24> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), end};
}

std::string formatCurrency(Currency value) {
    const std::int64_t raw = value.raw();
    // Non-negative whole amounts take the short path: raw 50000 prints as 5.
    if (raw >= 0 && raw % Currency::kScale == 0) return formatWhole(raw / Currency::kScale);
    // Negate in unsigned arithmetic so that the most negative value is safe too.
    const std::uint64_t magnitude = raw < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(raw)
                                            : static_cast<std::uint64_t>(raw);
    std::array<char, 24> digits{};
    const auto [end, ec] = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude);
    std::string all(digits.data(), end);
    // Padding to five digits keeps at least one digit before the comma: raw 5 becomes 00005 and
    // prints as 0,0005.
    if (all.size() <= 4) all.insert(0, 5 - all.size(), '0');
    std::string out = raw < 0 ? "-" : "";
    out.append(all, 0, all.size() - 4);
    std::string fraction = all.substr(all.size() - 4);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) {
        out.push_back(',');
        out += fraction;
    }
    return out;
}

std::string formatNumber(double value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "0" : (value < 0 ? "-∞" : "∞");
    // Zero returns early, so negative zero also prints as 0.
    if (value == 0) return "0";
    // Scientific form with 15 significant digits gives the rounded digits and the exponent.
    std::array<char, 40> buffer{};
    // Precision 14 after the point gives 15 significant digits. The mantissa's point is then
    // removed and the exponent read on its own.
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::scientific, 14);
    std::string_view sci(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const bool negative = sci.front() == '-';
    if (negative) sci.remove_prefix(1);
    const auto e = sci.find('e');
    std::string digits;
    for (const char c : sci.substr(0, e))
        if (c != '.') digits.push_back(c);
    const int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string wholePart, fraction;
    // For example, 0.00125 gives digits 125 and exponent -3, so pointAt is -2 and the result is
    // 0,00125. 1500 gives digits 15 and pointAt 4, so zeros are appended. 12.5 gives digits 125
    // and pointAt 2, so the result is 12,5.
    const int pointAt = exponent + 1;  // digits before the decimal comma
    if (pointAt <= 0) {
        wholePart = "0";
        fraction = std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
    } else if (pointAt >= static_cast<int>(digits.size())) {
        wholePart = digits + std::string(static_cast<std::size_t>(pointAt) - digits.size(), '0');
    } else {
        wholePart = digits.substr(0, static_cast<std::size_t>(pointAt));
        fraction = digits.substr(static_cast<std::size_t>(pointAt));
    }
    std::string out = negative ? "-" : "";
    out += wholePart;
    if (!fraction.empty()) {
        out.push_back(',');
        out += fraction;
    }
    return out;
}

std::string groupThousands(std::string_view number) {
    const std::size_t digitsFrom = !number.empty() && number.front() == '-' ? 1 : 0;
    // Without a comma, find returns npos, and the minimum makes the whole text digits.
    const std::size_t digitsTo = std::min(number.find(','), number.size());
    std::string out(number.substr(0, digitsFrom));
    for (std::size_t i = digitsFrom; i < digitsTo; ++i) {
        const std::size_t left = digitsTo - i;  // digits from here to the comma
        // A dot goes before each digit whose distance to the comma is a multiple of three, never
        // before the first digit. For example, -1234567,5 becomes -1.234.567,5.
        if (i > digitsFrom && left % 3 == 0) out.push_back('.');
        out.push_back(number[i]);
    }
    out.append(number.substr(digitsTo));
    return out;
}

std::optional<double> readNumber(std::string_view text) {
    const auto parts = splitDecimal(text);
    if (!parts) return std::nullopt;
    std::string plain = parts->negative ? "-" : "";
    // from_chars needs a dot, and an empty whole part becomes 0, so "-,5" reads as -0.5.
    plain.append(parts->whole.empty() ? std::string_view("0") : parts->whole);
    if (!parts->fraction.empty()) {
        plain.push_back('.');
        plain.append(parts->fraction);
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (end != plain.data() + plain.size()) return std::nullopt;
    // Out of range below 1 can only mean too small for a double: the nearest double is 0.
    const bool belowOne = parts->whole.find_first_not_of('0') == std::string_view::npos;
    if (ec == std::errc::result_out_of_range && belowOne) return 0.0;
    if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    // "-0" would read as -0.0; it is returned as plain 0.
    return value == 0 ? 0.0 : value;  // no negative zero
}

std::optional<Currency> readAmount(std::string_view text) {
    const auto parts = splitDecimal(text);
    if (!parts) return std::nullopt;
    // Build the magnitude in ten-thousandths, watching for overflow at every step.
    constexpr std::uint64_t kMax = 9223372036854775808ull;  // |INT64_MIN|
    std::uint64_t magnitude = 0;
    const auto push = [&](char digit) {
        if (__builtin_mul_overflow(magnitude, 10u, &magnitude)) return false;
        if (__builtin_add_overflow(magnitude, static_cast<unsigned>(digit - '0'), &magnitude))
            return false;
        return magnitude <= kMax;
    };
    for (const char c : parts->whole)
        if (!push(c)) return std::nullopt;
    // The first four fraction digits are pushed, padded with zeros, so "1,5" becomes magnitude
    // 15000.
    for (std::size_t i = 0; i < 4; ++i)
        if (!push(i < parts->fraction.size() ? parts->fraction[i] : '0')) return std::nullopt;

    // Round the rest half to even.
    if (parts->fraction.size() > 4) {
        const std::string_view rest = parts->fraction.substr(4);
        const char first = rest.front();
        const bool anyBeyond = rest.find_first_not_of('0', 1) != std::string_view::npos;
        // Halves round to even on the last kept digit. "0,00005" stays 0, "0,00015" becomes 2, and
        // "0,000051" rounds up to 1.
        const bool up = first > '5' || (first == '5' && (anyBeyond || magnitude % 2 == 1));
        if (up && ++magnitude > kMax) return std::nullopt;
    }
    if (!parts->negative && magnitude == kMax) return std::nullopt;
    // Negating in unsigned arithmetic maps magnitude 2^63 to INT64_MIN without signed overflow.
    const std::int64_t raw = parts->negative
                                 ? static_cast<std::int64_t>(std::uint64_t{0} - magnitude)
                                 : static_cast<std::int64_t>(magnitude);
    return Currency::fromRaw(raw);
}

}  // namespace ks::text
