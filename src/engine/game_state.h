#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/currency.h"
#include "engine/sizes.h"

namespace ks {

// The game variables the main window owns for the whole run; every field starts at 0. The arrays
// stand for runs of named variables; the comments give those names. Years, weeks and the frequency
// counters are 64-bit so that no run, however long, can overflow them and the displays always show
// the true count.
struct GameState {
    // Row scores AA, AB, AC, AD, AE, AF, AG, AH, AI, AJ, AK, AL of tip rows 1 to 12 in the current
    // draw: row r at [r - 1].
    std::array<Currency, kRows> rowScores{};
    Currency A;  // draws since start or the last balance reset
    // Class counters B, C, D, E, F, G of the prize classes 3, 3 + Zusatzzahl, 4, 5,
    // 5 + Zusatzzahl, 6: class c at [c].
    std::array<Currency, kPrizeClasses> classCounters{};
    Currency ZX;         // total stake as of the last draw
    Currency ZY;         // total winnings as of the last draw
    Currency ZA;         // profit or loss as set by the balance reset
    Currency ZB;         // stake per draw
    Currency AZ;         // stake per game
    std::int64_t P = 0;  // completed years
    std::int64_t Q = 0;  // week of the current year, 0 before the first draw
    // How often each number 1 to 49 was among the six main numbers: number n at [n - 1]. The
    // counters by number, seven a line as the statistics panel shows them:
    //    1 TA   2 TB   3 Tc   4 Td   5 Te   6 Tf   7 Tg
    //    8 Th   9 Ti  10 Tj  11 Tk  12 Tl  13 Tm  14 Tn
    //   15 Tp  16 Tq  17 Tr  18 Ts  19 Tt  20 Tu  21 Tv
    //   22 Tw  23 Tx  24 Ty  25 Tz  26 ua  27 ub  28 uc
    //   29 ud  30 ue  31 uf  32 ug  33 uh  34 ui  35 uj
    //   36 uk  37 ul  38 um  39 un  40 uo  41 up  42 uq
    //   43 ur  44 us  45 ut  46 uu  47 uv  48 uw  49 ux
    std::array<std::int64_t, kNumbers> frequencies{};
    // Prize quotas of the six classes as copied from the quota fields at the last draw.
    std::array<std::string, kPrizeClasses> Quote;
};

}  // namespace ks
