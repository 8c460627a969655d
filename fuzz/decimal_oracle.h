#pragma once

// A second, deliberately plain reading of the number grammar, to judge the program's readers by:
// [blanks] [sign] digits [',' digits] [blanks] with at least one digit, where blanks are the six
// ASCII white-space characters.

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace ks::fuzz {

__extension__ typedef __int128 Wide;

inline constexpr Wide kInt64Min = std::numeric_limits<std::int64_t>::min();
inline constexpr Wide kInt64Max = std::numeric_limits<std::int64_t>::max();

inline bool fitsInt64(Wide value) {
    return value >= kInt64Min && value <= kInt64Max;
}

struct Decimal {
    bool negative = false;
    std::string whole;     // without leading zeros
    std::string fraction;  // as written
};

inline std::optional<Decimal> parseDecimal(std::string_view text) {
    const auto blank = [](char c) {
        return std::string_view(" \t\r\n\v\f").find(c) != std::string_view::npos;
    };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    if (first >= last) return std::nullopt;
    std::string_view body(&*first, static_cast<std::size_t>(last - first));

    Decimal d;
    if (body.front() == '+' || body.front() == '-') {
        d.negative = body.front() == '-';
        body.remove_prefix(1);
    }
    std::size_t i = 0;
    std::string whole;
    while (i < body.size() && digit(body[i])) whole.push_back(body[i++]);
    if (i < body.size() && body[i] == ',') {
        ++i;
        while (i < body.size() && digit(body[i])) d.fraction.push_back(body[i++]);
    }
    if (i != body.size() || (whole.empty() && d.fraction.empty())) return std::nullopt;
    d.whole = whole.substr(std::min(whole.find_first_not_of('0'), whole.size()));
    return d;
}

// The value in ten-thousandths, rounded half to even; empty when it is far beyond 64 bits.
inline std::optional<Wide> tenThousandths(const Decimal& d) {
    if (d.whole.size() > 20) return std::nullopt;
    std::string digits = d.whole + (d.fraction + "0000").substr(0, 4);
    Wide value = 0;
    for (const char c : digits) value = value * 10 + (c - '0');
    if (d.fraction.size() > 4) {
        const std::string rest = d.fraction.substr(4);
        const bool aboveHalf = rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) !=
                                                                       std::string::npos);
        const bool exactHalf = rest[0] == '5' && !aboveHalf;
        if (aboveHalf || (exactHalf && value % 2 == 1)) ++value;
    }
    return d.negative ? -value : value;
}

// The nearest double as the C library reads it (the process keeps the "C" locale): infinite
// when too large, zero or subnormal when too small.
inline double nearestDouble(const Decimal& d) {
    std::string plain = (d.negative ? "-" : "") + (d.whole.empty() ? "0" : d.whole);
    if (!d.fraction.empty()) plain += "." + d.fraction;
    errno = 0;
    const double value = std::strtod(plain.c_str(), nullptr);
    return value == 0 ? 0.0 : value;
}

}  // namespace ks::fuzz
