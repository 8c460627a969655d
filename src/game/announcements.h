#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/sizes.h"

// What the game says after a command, word for word: short German sentences with the numbers in
// the forms the screen shows.
namespace ks::announcements {

// "Reihe 1, Feld 2: 17" for ticket cell k = 0..71.
std::string numberEntered(int cell, int number);
// "Reihe 1, Feld 2 gelöscht."
std::string numberDeleted(int cell);
// "Alle Zahlen gelöscht."
std::string allNumbersDeleted();
// "Der Spielschein ist leer."
std::string ticketEmpty();
// "Einsatz pro Woche: 30 DM." with the amount as the screen shows it.
std::string stakePerWeek(std::string_view amount);
// "Bilanz gelöscht." and "Statistik gelöscht."
std::string balanceReset();
std::string statisticsReset();

// "Gezogen: 3, 17, 22, 31, 40, 45, Zusatzzahl 9. 3 Richtige in Reihe 4. Gewinn 10 DM." or, when
// no row won, "... Kein Gewinn.". classOfRow holds each tip row's prize class (0..5) or a
// negative value; winnings is the draw's winnings as the screen shows them.
std::string drawResult(const std::array<int, kDrawBoxes>& drawn,
                       const std::array<int, kRows>& classOfRow, std::string_view winnings);

// "Automatik läuft."
std::string runStarted();

// Why an automatic run stopped.
enum class RunEnd { StopPressed, ClassReached, HundredYears };

// "Angehalten bei 4 Richtigen. <the draw's result> Jahre 3, Wochen 12, Bilanz -1234,5 DM." The
// class (0..5) and the result of the draw that reached it count only for ClassReached; the
// figures are as the screen shows them.
std::string runEnded(RunEnd why, int prizeClass, std::string_view drawResult,
                     std::string_view years, std::string_view weeks, std::string_view balance);

// Why a draw found nothing to play: "Reihe 3 ist unvollständig.", or "Keine Zahlen getippt." for
// row 0.
std::string nothingToPlay(int incompleteRow);
// "Automatik beendet, Modus Manuell.": a draw that could not run ended the automatic run.
std::string backToManual();

// "Seite 3 von 6. Vorbereitungen:" for the manual's pages 1..6.
std::string guidePage(int page);

}  // namespace ks::announcements
