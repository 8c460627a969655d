/*
 * Gives each control the German name a screen reader speaks. The id is tested against the control
 * arrays in turn, and the name is built from the element's index. Single controls are then looked
 * up in a table of fixed names. Every other id gets an empty string.
 */
#include "game/accessible_name.h"

#include <array>

#include "engine/ledger.h"
#include "ticket/ticket.h"

namespace ks {

namespace {

// The prize classes as they are spoken after "bei", and as they are named, lowest first.
constexpr std::array<const char*, kPrizeClasses> kClassesAfterBei{
    "3 Richtigen", "3 Richtigen mit Zusatzzahl", "4 Richtigen",
    "5 Richtigen", "5 Richtigen mit Zusatzzahl", "6 Richtigen"};
// Nominative forms by prize class 0..5 for the notice windows, beside the dative forms above for
// the stop checks.
constexpr std::array<const char*, kPrizeClasses> kClassNames{
    "3 Richtige", "3 Richtige mit Zusatzzahl", "4 Richtige",
    "5 Richtige", "5 Richtige mit Zusatzzahl", "6 Richtige"};

// Pairs a single control with its spoken name. Single controls missing from kSingleNames get no
// name.
struct SingleName {
    Id control;
    const char* name;
};

constexpr std::array kSingleNames{
    SingleName{id::DrawWinnings, "Gewinn in dieser Ziehung in DM"},
    SingleName{id::ProfitOrLoss, "Gewinn oder Verlust in DM"},
    SingleName{id::TotalStake, "Gesamteinsatz in DM"},
    SingleName{id::TotalWinnings, "Gesamtgewinn in DM"},
    SingleName{id::StakePerGame, "Einsatz pro Spiel in DM"},
    SingleName{id::ManualOption, "Modus Manuell"},
    SingleName{id::AutoOption, "Modus Auto"},
    SingleName{id::TicketPanel, "Spielschein"},
    SingleName{id::MainWindow, "Kugelsturm"},
    SingleName{id::ManualWindow, "Anleitung"},
    SingleName{id::SplashWindow, "Kugelsturm"},
    SingleName{id::QuitWindow, "Programm beenden"},
    SingleName{id::ManualPrevious, "Vorherige Seite"},
    SingleName{id::ManualNext, "Nächste Seite"},
    SingleName{id::EvaluationWindow, "Auswertung"},
};

}  // namespace

std::string accessibleName(Id c) {
    if (const auto k = id::Cells.indexOf(c)) {
        // Cells run row by row, kRowLength to a row, so the field is the remainder plus one: cell
        // 8 is field 3. The row number comes from ticket::rowOf.
        return "Reihe " + std::to_string(ticket::rowOf(*k)) + ", Feld " +
               std::to_string(*k % kRowLength + 1);
    }
    if (const auto i = id::Keys.indexOf(c)) return "Zahl " + std::to_string(*i + 1);
    // Label index i belongs to tip row kRows - i, so index 0 is spoken "Reihe 12".
    if (const auto i = id::RowLabels.indexOf(c)) return "Reihe " + std::to_string(kRows - *i);
    if (const auto i = id::StatBoxes.indexOf(c))
        return "Häufigkeit der Zahl " + std::to_string(*i + 1);
    // Reuses the ledger's quota labels by prize class inside "Gewinn bei ... in DM".
    if (const auto cls = id::QuotaFields.indexOf(c))
        return "Gewinn bei " + std::string(ledger::kQuotaLabels[static_cast<std::size_t>(*cls)]) +
               " in DM";
    // Check of class 2 gives "Stop bei 4 Richtigen".
    if (const auto cls = id::Checks.indexOf(c))
        return std::string("Stop bei ") + kClassesAfterBei[static_cast<std::size_t>(*cls)];
    if (const auto i = id::ManualPages.indexOf(c)) return "Seite " + std::to_string(*i + 1);
    // Notice of class 0 gives "Gewinn: 3 Richtige".
    if (const auto cls = id::Notices.indexOf(c))
        return std::string("Gewinn: ") + kClassNames[static_cast<std::size_t>(*cls)];
    for (const SingleName& single : kSingleNames)
        if (single.control == c) return single.name;
    // Ids matched by none of the tests above, such as draw boxes, row lines, class labels and the
    // command buttons, end here with an empty name.
    return {};
}

}  // namespace ks
