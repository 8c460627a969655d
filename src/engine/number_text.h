#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/currency.h"

// Numbers as the program shows and reads them, always with German conventions whatever the
// machine's locale: decimal comma, no thousands separator, no trailing zeros, no comma for whole
// values, leading minus.
namespace ks::text {

std::string formatWhole(std::int64_t value);
std::string formatCurrency(Currency value);
// Rounded to 15 significant digits first; never "-0".
std::string formatNumber(double value);
// A number text of the forms above with a point between each group of three digits before the
// comma, for the large figures of the evaluation: "13.983.816", "-32.726,38".
std::string groupThousands(std::string_view number);

// A decimal number with a decimal comma; blanks, tabs and line breaks around it are ignored.
// Anything else (letters, a point, a second comma, a blank after the sign) is no number.
std::optional<double> readNumber(std::string_view text);
// The same grammar, read exactly and rounded to four decimal places (ties to even); empty when
// the amount does not fit the Currency range.
std::optional<Currency> readAmount(std::string_view text);

}  // namespace ks::text
