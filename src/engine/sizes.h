#pragma once

// The sizes of the game, named once: loops, arrays and the ranges of controls all use these.
namespace ks {

inline constexpr int kNumbers = 49;                  // the numbers 1 to 49
inline constexpr int kMainNumbers = 6;               // drawn per draw besides the Zusatzzahl
inline constexpr int kDrawBoxes = kMainNumbers + 1;  // the main numbers, then the Zusatzzahl
inline constexpr int kRows = 12;                     // tip rows on the ticket
inline constexpr int kRowLength = 6;                 // cells per tip row
inline constexpr int kCells = kRows * kRowLength;    // the 72 ticket cells
inline constexpr int kPrizeClasses = 6;  // 3, 3 + Zusatzzahl, 4, 5, 5 + Zusatzzahl, 6 correct
inline constexpr int kGuidePages = 6;

}  // namespace ks
