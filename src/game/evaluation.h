#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/outcome_band.h"
#include "engine/sizes.h"
#include "engine/ticket_outcomes.h"

namespace ks {

class Game;

// What is worked out off the user-interface thread for the ticket as it stands; either may be
// missing while it is being worked out. Outcomes of other rows than the ticket's are not used.
struct EvaluationInputs {
    const TicketOutcomes* outcomes = nullptr;
    const OutcomeBand* band = nullptr;
};

// The figures of the window "Auswertung" as the player reads them, in the program's German number
// forms with thousands grouped: the balance against its expectation and against other players,
// theory beside practice per prize class, and the frequencies against their expected value.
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
        std::string waiting;       // the mean time until a draw brings the ticket a win
        std::string hundredYears;  // chance of at least one win in 100 years
    };

    std::vector<Figure> balance;
    std::vector<Figure> typical;  // the typical player beside the mean
    std::array<ClassFigures, kPrizeClasses> classes;
    std::vector<Figure> frequencies;
};

Evaluation evaluate(const Game& game, EvaluationInputs inputs = {});

// The column headings of the class table.
inline constexpr std::array<const char*, 6> kClassColumns{
    "Gewinnklasse",
    "Chance je Reihe und Ziehung",
    "Gewonnen",
    "Im Mittel zu erwarten",
    "Wartezeit im Mittel",
    "Chance auf mindestens einen Gewinn in 100 Jahren"};

// Why the typical curve lies below the mean, in one plain sentence.
inline constexpr const char* kWhyBelowTheMean =
    "Die meisten Spieler bleiben unter dem Mittel: Es enthält die seltenen großen Gewinne, die "
    "nur wenige treffen.";

}  // namespace ks
