/*
 * Implements Currency's checked arithmetic on the raw count of ten-thousandths. Each try* function
 * uses the compiler's overflow builtins and returns an empty optional on overflow. Each throwing
 * operation wraps its try* twin through orOverflow, which turns the empty optional into
 * CurrencyOverflow.
 */
#include "engine/currency.h"

#include <cmath>

namespace ks {

namespace {
template <typename T>
T orOverflow(const std::optional<T>& value) {
    if (!value) throw CurrencyOverflow();
    return *value;
}
}  // namespace

std::optional<Currency> Currency::tryWhole(std::int64_t whole) {
    std::int64_t raw = 0;
    // The whole value is multiplied by kScale, so 3 becomes raw 30000. Anything beyond about
    // ±9.22e14 overflows here.
    if (__builtin_mul_overflow(whole, kScale, &raw)) return std::nullopt;
    return Currency(raw);
}

std::optional<Currency> Currency::tryFromDouble(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    // nearbyint follows the default rounding mode: to nearest, ties to even.
    const double scaled = std::nearbyint(value * static_cast<double>(kScale));
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    // -2^63 passes because it equals INT64_MIN, while +2^63 is one past INT64_MAX. For example,
    // 1e15 scales to 1e19 and is rejected.
    if (!(scaled < kLimit && scaled >= -kLimit)) return std::nullopt;
    return Currency(static_cast<std::int64_t>(scaled));
}

Currency Currency::whole(std::int64_t value) {
    return orOverflow(tryWhole(value));
}

std::optional<Currency> Currency::tryAdd(Currency other) const {
    std::int64_t raw = 0;
    if (__builtin_add_overflow(raw_, other.raw_, &raw)) return std::nullopt;
    return Currency(raw);
}

std::optional<Currency> Currency::trySubtract(Currency other) const {
    std::int64_t raw = 0;
    if (__builtin_sub_overflow(raw_, other.raw_, &raw)) return std::nullopt;
    return Currency(raw);
}

std::optional<Currency> Currency::tryTimes(std::int64_t factor) const {
    std::int64_t raw = 0;
    // Multiplying the raw count by a whole factor scales the amount: raw 12500 (1,25) times 4
    // gives raw 50000 (5).
    if (__builtin_mul_overflow(raw_, factor, &raw)) return std::nullopt;
    return Currency(raw);
}

Currency Currency::operator+(Currency other) const {
    return orOverflow(tryAdd(other));
}
Currency Currency::operator-(Currency other) const {
    return orOverflow(trySubtract(other));
}
Currency Currency::operator*(std::int64_t factor) const {
    return orOverflow(tryTimes(factor));
}

}  // namespace ks
