/*
 * Builds the game's spoken messages as German strings. Most are fixed sentences. drawResult and
 * runEnded assemble the drawn numbers, the winning rows and figures the caller has already
 * formatted as the screen shows them. Rows are counted from 1 and joined by listed with commas and
 * a final "und", and cells are named by row and field.
 */
#include "game/announcements.h"

#include <vector>

#include "engine/prize_class_words.h"
#include "game/guide_headings.h"
#include "ticket/ticket.h"

namespace ks::announcements {

namespace {

// "4", "4 und 7", "1, 4 und 7".
std::string listed(const std::vector<int>& rows) {
    // For rows {1, 4, 7}, index 1 is not the last, so ", " goes before 4, and index 2 is the last,
    // so " und " goes before 7. An empty vector gives an empty string.
    std::string text;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) text += i + 1 == rows.size() ? " und " : ", ";
        text += std::to_string(rows[i]);
    }
    return text;
}

std::string cellName(int cell) {
    return "Reihe " + std::to_string(ticket::rowOf(cell)) + ", Feld " +
           std::to_string(cell % kRowLength + 1);
}

}  // namespace

std::string numberEntered(int cell, int number) {
    return cellName(cell) + ": " + std::to_string(number);
}

std::string numberDeleted(int cell) {
    return cellName(cell) + " gelöscht.";
}

std::string allNumbersDeleted() {
    return "Alle Zahlen gelöscht.";
}

std::string ticketEmpty() {
    return "Der Spielschein ist leer.";
}

std::string stakePerWeek(std::string_view amount) {
    return "Einsatz pro Woche: " + std::string(amount) + " DM.";
}

std::string balanceReset() {
    return "Bilanz gelöscht.";
}

std::string statisticsReset() {
    return "Statistik gelöscht.";
}

std::string drawResult(const std::array<int, kDrawBoxes>& drawn,
                       const std::array<int, kRows>& classOfRow, std::string_view winnings) {
    // The first kMainNumbers boxes are the main numbers, each followed by ", ". The box at index
    // kMainNumbers is the Zusatzzahl.
    std::string text = "Gezogen: ";
    for (int box = 0; box < kMainNumbers; ++box)
        text += std::to_string(drawn[static_cast<std::size_t>(box)]) + ", ";
    text += "Zusatzzahl " + std::to_string(drawn[kMainNumbers]) + ".";
    bool won = false;
    // Classes run from the highest down, so the biggest win is spoken first, one sentence per
    // class with all its rows: class 2 in rows 2 and 5 gives "... in Reihe 2 und 5." A row whose
    // value is negative or above 5 matches no class and is left out.
    for (int cls = kPrizeClasses - 1; cls >= 0; --cls) {
        std::vector<int> rows;
        for (int row = 1; row <= kRows; ++row)
            if (classOfRow[static_cast<std::size_t>(row - 1)] == cls) rows.push_back(row);
        if (rows.empty()) continue;
        won = true;
        text += std::string(" ") + wordsOf(cls).spoken + " in Reihe " + listed(rows) + ".";
    }
    // The winnings are spoken only when at least one row matched a class.
    if (won) return text + " Gewinn " + std::string(winnings) + " DM.";
    return text + " Kein Gewinn.";
}

std::string runStarted() {
    return "Automatik läuft.";
}

std::string runEnded(RunEnd why, int prizeClass, std::string_view drawResult,
                     std::string_view years, std::string_view weeks, std::string_view balance) {
    std::string text = "Angehalten";
    // With ClassReached but a class outside 0..5, the text falls through to the plain
    // "Angehalten.", so wordsOf only sees 0..5 and the draw's result is dropped.
    const bool classKnown = prizeClass >= 0 && prizeClass < kPrizeClasses;
    if (why == RunEnd::ClassReached && classKnown)
        text += std::string(" bei ") + wordsOf(prizeClass).spokenAfterBei + ". " +
                std::string(drawResult);
    else if (why == RunEnd::HundredYears)
        text += " nach 100 Jahren.";
    else
        text += ".";
    return text + " Jahre " + std::string(years) + ", Wochen " + std::string(weeks) + ", Bilanz " +
           std::string(balance) + " DM.";
}

std::string nothingToPlay(int incompleteRow) {
    // Any positive row number names that row. Zero or a negative number means no numbers were
    // entered.
    if (incompleteRow > 0) return "Reihe " + std::to_string(incompleteRow) + " ist unvollständig.";
    return "Keine Zahlen getippt.";
}

std::string backToManual() {
    return "Automatik beendet, Modus Manuell.";
}

std::string guidePage(int page) {
    // page counts from 1, and at() throws std::out_of_range for a page with no heading.
    return "Seite " + std::to_string(page) + " von " + std::to_string(kGuidePages) + ". " +
           std::string(guide::kHeadings.at(static_cast<std::size_t>(page - 1)));
}

}  // namespace ks::announcements
