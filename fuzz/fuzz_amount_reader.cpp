// The number and amount readers on arbitrary text, judged against a plain second reading of the
// grammar, and the writers' output read back.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "decimal_oracle.h"
#include "engine/number_text.h"
#include "fuzz_check.h"

namespace ks::fuzz {
namespace {

// -?(0|[1-9][0-9]*)(,[0-9]*[1-9])? and never "-0": the shortest German form.
bool isShortestForm(std::string_view shown, std::size_t maxFractionDigits) {
    if (shown.empty() || shown == "-0") return false;
    if (shown.front() == '-') shown.remove_prefix(1);
    const auto comma = shown.find(',');
    const std::string_view whole = shown.substr(0, comma);
    const std::string_view fraction =
        comma == std::string_view::npos ? std::string_view() : shown.substr(comma + 1);
    const auto allDigits = [](std::string_view s) {
        return s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (whole.empty() || !allDigits(whole) || (whole.size() > 1 && whole.front() == '0'))
        return false;
    if (comma == std::string_view::npos) return true;
    return !fraction.empty() && fraction.size() <= maxFractionDigits && allDigits(fraction) &&
           fraction.back() != '0';
}

void checkAmountRoundTrip(Currency value) {
    const std::string shown = text::formatCurrency(value);
    FUZZ_CHECK(isShortestForm(shown, 4), shown);
    const auto back = text::readAmount(shown);
    FUZZ_CHECK(back && *back == value, shown);
}

void checkNumberRoundTrip(double value) {
    const std::string shown = text::formatNumber(value);
    if (!std::isfinite(value)) {
        FUZZ_CHECK(shown == "0" || shown == "∞" || shown == "-∞", shown);
        return;
    }
    FUZZ_CHECK(isShortestForm(shown, std::numeric_limits<std::size_t>::max()), shown);
    // 15 significant digits: near the top of the range the rounded text no longer fits a double.
    if (std::fabs(value) > 1e300) return;
    const auto back = text::readNumber(shown);
    FUZZ_CHECK(back.has_value(), shown);
    const double tolerance = 1e-14 * std::fabs(value) + std::numeric_limits<double>::denorm_min();
    FUZZ_CHECK(std::fabs(*back - value) <= tolerance, shown);
}

void checkWholeRoundTrip(std::int64_t value) {
    const std::string shown = text::formatWhole(value);
    FUZZ_CHECK(isShortestForm(shown, 0), shown);
    const auto back = text::readAmount(shown);
    const Wide raw = Wide{value} * Currency::kScale;
    FUZZ_CHECK(back.has_value() == fitsInt64(raw), shown);
    FUZZ_CHECK(!back || back->raw() == raw, shown);
}

void checkReaders(std::string_view text) {
    // Both readers report a bad text as an empty optional; anything thrown escapes and is a find.
    const auto amount = text::readAmount(text);
    const auto number = text::readNumber(text);
    const auto decimal = parseDecimal(text);
    if (!decimal) {
        FUZZ_CHECK(!amount && !number, text);
        return;
    }

    const auto exact = tenThousandths(*decimal);
    const bool fits = exact && fitsInt64(*exact);
    FUZZ_CHECK(amount.has_value() == fits, text);
    if (amount) FUZZ_CHECK(amount->raw() == *exact, text);

    const double nearest = nearestDouble(*decimal);
    if (std::isinf(nearest)) {
        FUZZ_CHECK(!number, text);
    } else {
        FUZZ_CHECK(number.has_value(), text);
        FUZZ_CHECK(*number == nearest && (*number != 0 || !std::signbit(*number)), text);
    }

    if (amount) {
        checkAmountRoundTrip(*amount);
        const double asDouble = static_cast<double>(amount->raw()) / Currency::kScale;
        FUZZ_CHECK(
            std::fabs(*number - asDouble) <= 0.5 / Currency::kScale + 1e-15 * std::fabs(asDouble),
            text);
    }
    if (number) checkNumberRoundTrip(*number);
}

}  // namespace
}  // namespace ks::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ks::fuzz;
    checkReaders(std::string_view(reinterpret_cast<const char*>(data), size));
    // The first eight bytes once more as a raw amount, a count and a double for the writers.
    if (size >= sizeof(std::int64_t)) {
        std::int64_t raw = 0;
        double value = 0;
        std::memcpy(&raw, data, sizeof raw);
        std::memcpy(&value, data, sizeof value);
        checkAmountRoundTrip(ks::Currency::fromRaw(raw));
        checkWholeRoundTrip(raw);
        checkNumberRoundTrip(value);
    }
    return 0;
}
