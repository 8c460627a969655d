#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace ks {

// Thrown by the operators when a result would leave the 64-bit range; the try* functions report
// the same as an empty optional.
struct CurrencyOverflow : std::overflow_error {
    CurrencyOverflow() : std::overflow_error("currency overflow") {}
};

// Money and counts as a signed fixed-point number with four decimal places, held as a count of
// ten-thousandths. Sums and differences are exact; products with floating point are rounded to the
// nearest ten-thousandth, ties to even.
class Currency {
  public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(std::int64_t raw) { return Currency(raw); }
    static std::optional<Currency> tryWhole(std::int64_t whole);
    static std::optional<Currency> tryFromDouble(double value);
    static Currency whole(std::int64_t value);  // throws CurrencyOverflow

    constexpr std::int64_t raw() const { return raw_; }
    double toDouble() const { return static_cast<double>(raw_) / kScale; }

    std::optional<Currency> tryAdd(Currency other) const;
    std::optional<Currency> trySubtract(Currency other) const;
    std::optional<Currency> tryTimes(std::int64_t factor) const;

    Currency operator+(Currency other) const;
    Currency operator-(Currency other) const;
    Currency operator*(std::int64_t factor) const;
    Currency& operator+=(Currency other) { return *this = *this + other; }

    constexpr auto operator<=>(const Currency&) const = default;

  private:
    constexpr explicit Currency(std::int64_t raw) : raw_(raw) {}
    std::int64_t raw_ = 0;
};

}  // namespace ks
