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

// "Gezogen: 3, 17, 22, 31, 40, 45, Zusatzzahl 9. Drei Richtige in Reihe 4. Gewinn 10 DM." or,
// when no row won, "... Kein Gewinn.". classOfRow holds each tip row's prize class (0..5) or a
// negative value; winnings is the draw's winnings as the screen shows them.
std::string drawResult(const std::array<int, kDrawBoxes>& drawn,
                       const std::array<int, kRows>& classOfRow, std::string_view winnings);

// Why an automatic run stopped.
enum class RunEnd { StopPressed, ClassReached, HundredYears };

// "Angehalten bei Vier Richtige. Jahre 3, Wochen 12, Bilanz -1234,5 DM." The class (0..5) counts
// only for ClassReached; the figures are as the screen shows them.
std::string runEnded(RunEnd why, int prizeClass, std::string_view years, std::string_view weeks,
                     std::string_view balance);

}  // namespace ks::announcements
