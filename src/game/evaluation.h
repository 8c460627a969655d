#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/sizes.h"

namespace ks {

class Game;

// The figures of the window "Auswertung" as the player reads them, in the program's German number
// forms: the balance against its expectation, theory beside practice per prize class, and the
// frequencies against their expected value. Worked out from the game on demand.
struct Evaluation {
    struct Figure {
        std::string label;
        std::string value;
    };
    struct ClassFigures {
        std::string name;          // "Drei Richtige" ...
        std::string chance;        // per row and draw: "1 zu 60,9"
        std::string won;           // counted since the start or the last balance reset
        std::string expected;      // in as many draws, for the rows on the ticket
        std::string waiting;       // mean time between two wins
        std::string hundredYears;  // chance of at least one win in 100 years
    };

    std::vector<Figure> balance;
    std::array<ClassFigures, kPrizeClasses> classes;
    std::vector<Figure> frequencies;

    // What the current ticket is expected to gain (negative: to lose) per draw at the quotas in
    // force: rows x expected payout per row - stake per draw. Empty when a quota is no amount.
    std::optional<double> expectedPerDraw;
};

Evaluation evaluate(const Game& game);

// The column headings of the class table.
inline constexpr std::array<const char*, 6> kClassColumns{
    "Gewinnklasse", "Chance pro Reihe",    "Gewonnen",
    "Erwartet",     "Wartezeit im Mittel", "Mindestens ein Gewinn in 100 Jahren"};

}  // namespace ks
