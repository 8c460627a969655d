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
constexpr std::array<const char*, kPrizeClasses> kClassNames{
    "3 Richtige", "3 Richtige mit Zusatzzahl", "4 Richtige",
    "5 Richtige", "5 Richtige mit Zusatzzahl", "6 Richtige"};

struct SingleName {
    Id control;
    const char* name;
};

constexpr std::array kSingleNames{
    SingleName{id::Text8, "Gewinn in dieser Ziehung in DM"},
    SingleName{id::Text22, "Gewinn oder Verlust in DM"},
    SingleName{id::Text24, "Gesamteinsatz in DM"},
    SingleName{id::Text25, "Gesamtgewinn in DM"},
    SingleName{id::Text26, "Einsatz pro Spiel in DM"},
    SingleName{id::Option1, "Modus Manuell"},
    SingleName{id::Option2, "Modus Auto"},
    SingleName{id::Frame2, "Spielschein"},
    SingleName{id::MainWindow, "Kugelsturm"},
    SingleName{id::Form1, "Anleitung"},
    SingleName{id::Form8, "Kugelsturm"},
    SingleName{id::Form9, "Programm beenden"},
    SingleName{id::ManualPrevious, "Vorherige Seite"},
    SingleName{id::ManualNext, "Nächste Seite"},
};

bool within(Id c, std::uint16_t first, std::uint16_t next) {
    return c.value >= first && c.value < next;
}

}  // namespace

std::string accessibleName(Id c) {
    const int v = c.value;
    if (within(c, id::kCells, id::kKeys)) {
        const int k = v - id::kCells;
        return "Reihe " + std::to_string(ticket::rowOf(k)) + ", Feld " +
               std::to_string(k % ticket::kRowLength + 1);
    }
    if (within(c, id::kKeys, id::kDrawBoxes)) return "Zahl " + std::to_string(v - id::kKeys + 1);
    if (within(c, id::kRowLabels, id::kRowLines))
        return "Reihe " + std::to_string(ticket::kRows - (v - id::kRowLabels));
    if (within(c, id::kStatBoxes, id::kQuotaFields))
        return "Häufigkeit der Zahl " + std::to_string(v - id::kStatBoxes + 1);
    if (within(c, id::kQuotaFields, id::kChecks))
        return "Gewinn bei " + std::string(ledger::kQuotaLabels[v - id::kQuotaFields]) + " in DM";
    if (within(c, id::kChecks, id::kManualPages))
        return std::string("Stop bei ") + kClassesAfterBei[v - id::kChecks];
    if (within(c, id::kManualPages, id::kNotices))
        return "Seite " + std::to_string(v - id::kManualPages + 1);
    if (within(c, id::kNotices, id::kSingles))
        return std::string("Gewinn: ") + kClassNames[v - id::kNotices];
    for (const SingleName& single : kSingleNames)
        if (single.control == c) return single.name;
    return {};
}

}  // namespace ks
