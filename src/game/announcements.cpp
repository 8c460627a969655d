#include "game/announcements.h"

#include <vector>

#include "ticket/ticket.h"

namespace ks::announcements {

namespace {

constexpr std::array<const char*, kPrizeClasses> kClassWords{
    "Drei Richtige", "Drei Richtige mit Zusatzzahl", "Vier Richtige",
    "Fünf Richtige", "Fünf Richtige mit Zusatzzahl", "Sechs Richtige"};

// "4", "4 und 7", "1, 4 und 7".
std::string listed(const std::vector<int>& rows) {
    std::string text;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) text += i + 1 == rows.size() ? " und " : ", ";
        text += std::to_string(rows[i]);
    }
    return text;
}

}  // namespace

std::string numberEntered(int cell, int number) {
    return "Reihe " + std::to_string(ticket::rowOf(cell)) + ", Feld " +
           std::to_string(cell % kRowLength + 1) + ": " + std::to_string(number);
}

std::string drawResult(const std::array<int, kDrawBoxes>& drawn,
                       const std::array<int, kRows>& classOfRow, std::string_view winnings) {
    std::string text = "Gezogen: ";
    for (int box = 0; box < kMainNumbers; ++box)
        text += std::to_string(drawn[static_cast<std::size_t>(box)]) + ", ";
    text += "Zusatzzahl " + std::to_string(drawn[kMainNumbers]) + ".";
    bool won = false;
    for (int cls = kPrizeClasses - 1; cls >= 0; --cls) {
        std::vector<int> rows;
        for (int row = 1; row <= kRows; ++row)
            if (classOfRow[static_cast<std::size_t>(row - 1)] == cls) rows.push_back(row);
        if (rows.empty()) continue;
        won = true;
        text += std::string(" ") + kClassWords[static_cast<std::size_t>(cls)] + " in Reihe " +
                listed(rows) + ".";
    }
    if (won) return text + " Gewinn " + std::string(winnings) + " DM.";
    return text + " Kein Gewinn.";
}

std::string runEnded(RunEnd why, int prizeClass, std::string_view years, std::string_view weeks,
                     std::string_view balance) {
    std::string text = "Angehalten";
    if (why == RunEnd::ClassReached && prizeClass >= 0 && prizeClass < kPrizeClasses)
        text += std::string(" bei ") + kClassWords[static_cast<std::size_t>(prizeClass)];
    if (why == RunEnd::HundredYears) text += " nach 100 Jahren";
    return text + ". Jahre " + std::string(years) + ", Wochen " + std::string(weeks) + ", Bilanz " +
           std::string(balance) + " DM.";
}

}  // namespace ks::announcements
