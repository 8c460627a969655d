#pragma once

#include "engine/game_state.h"

namespace ks::calendar {

inline constexpr int kWeeksPerYear = 52;

// One draw is one week; a year has exactly 52 weeks.
inline void advanceWeek(GameState& s) {
    if (++s.weekOfYear == kWeeksPerYear + 1) {
        ++s.completedYears;
        s.weekOfYear = 1;
    }
}

// Holds in exactly one draw: the 5200th since the calendar was last at 0.
inline bool hundredYearsComplete(const GameState& s) {
    return s.completedYears == 99 && s.weekOfYear == kWeeksPerYear;
}

}  // namespace ks::calendar
