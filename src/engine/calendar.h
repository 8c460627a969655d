#pragma once

#include "engine/game_state.h"

namespace ks::calendar {

inline constexpr int kWeeksPerYear = 52;

// One draw is one week; a year has exactly 52 weeks.
inline void advanceWeek(GameState& s) {
    if (++s.Q == kWeeksPerYear + 1) {
        ++s.P;
        s.Q = 1;
    }
}

// The weeks, and so the draws, since the calendar was last at 0.
inline std::int64_t weeksSoFar(const GameState& s) {
    return s.P * kWeeksPerYear + s.Q;
}

// Holds in exactly one draw: the 5200th since the calendar was last at 0.
inline bool hundredYearsComplete(const GameState& s) {
    return s.P == 99 && s.Q == kWeeksPerYear;
}

}  // namespace ks::calendar
