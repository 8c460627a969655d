#pragma once

#include <array>

#include "engine/sizes.h"

namespace ks {

// Every German word form of a prize class the program shows or speaks, lowest class first.
struct PrizeClassWords {
    const char* afterBei;        // "Drei Richtigen + Zusatzzahl": the quota's caption, after "bei"
    const char* name;            // "Drei Richtige + Zusatzzahl": the class as a title
    const char* notice;          // "Drei Richtige + Zusatzzahl !": the caption of its win notice
    const char* tally;           // "mal 3 Richtige + Zz": beside its count in the balance area
    const char* check;           // "3+Z": the caption of its stop check box
    const char* spoken;          // "3 Richtige mit Zusatzzahl": as a screen reader says the win
    const char* spokenAfterBei;  // "3 Richtigen mit Zusatzzahl": as it says the stop check box
};

inline constexpr std::array<PrizeClassWords, kPrizeClasses> kPrizeClassWords{{
    {"Drei Richtigen", "Drei Richtige", "Drei Richtige !", "mal 3 Richtige", "3 ", "3 Richtige",
     "3 Richtigen"},
    {"Drei Richtigen + Zusatzzahl", "Drei Richtige + Zusatzzahl", "Drei Richtige + Zusatzzahl !",
     "mal 3 Richtige + Zz", "3+Z", "3 Richtige mit Zusatzzahl", "3 Richtigen mit Zusatzzahl"},
    {"Vier Richtigen", "Vier Richtige", "Vier Richtige !", "mal 4 Richtige", "4 ", "4 Richtige",
     "4 Richtigen"},
    {"Fünf Richtigen", "Fünf Richtige", "Fünf Richtige !", "mal 5 Richtige", "5 ", "5 Richtige",
     "5 Richtigen"},
    {"Fünf Richtigen + Zusatzzahl", "Fünf Richtige + Zusatzzahl", "Fünf Richtige + Zusatzzahl !!",
     "mal 5 Richtige + Zz", "5+Z", "5 Richtige mit Zusatzzahl", "5 Richtigen mit Zusatzzahl"},
    {"Sechs Richtigen", "Sechs Richtige", "Sechs Richtige !!!", "mal 6 Richtige", "6", "6 Richtige",
     "6 Richtigen"},
}};

constexpr const PrizeClassWords& wordsOf(int prizeClass) {
    return kPrizeClassWords.at(static_cast<std::size_t>(prizeClass));
}

}  // namespace ks
