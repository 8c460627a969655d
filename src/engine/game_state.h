#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/currency.h"
#include "engine/sizes.h"

namespace ks {

// The game variables the main window owns for the whole run; every field starts at 0.
// Years, weeks and the frequency counters are 64-bit so that no run, however long, can
// overflow them and the displays always show the true count.
struct GameState {
    // Row scores of tip rows 1 to 12 in the current draw.
    Currency AA, AB, AC, AD, AE, AF, AG, AH, AI, AJ, AK, AL;
    Currency A;  // draws since start or the last balance reset
    // Class counters: 3, 3 + Zusatzzahl, 4, 5, 5 + Zusatzzahl, 6.
    Currency B, C, D, E, F, G;
    Currency ZX;         // total stake as of the last draw
    Currency ZY;         // total winnings as of the last draw
    Currency ZA;         // profit or loss as set by the balance reset
    Currency ZB;         // stake per draw
    Currency AZ;         // stake per game
    std::int64_t P = 0;  // completed years
    std::int64_t Q = 0;  // week of the current year, 0 before the first draw
    // How often each number 1 to 49 was among the six main numbers.
    std::int64_t TA = 0, TB = 0, Tc = 0, Td = 0, Te = 0, Tf = 0, Tg = 0, Th = 0, Ti = 0, Tj = 0,
                 Tk = 0, Tl = 0, Tm = 0, Tn = 0, Tp = 0, Tq = 0, Tr = 0, Ts = 0, Tt = 0, Tu = 0,
                 Tv = 0, Tw = 0, Tx = 0, Ty = 0, Tz = 0, ua = 0, ub = 0, uc = 0, ud = 0, ue = 0,
                 uf = 0, ug = 0, uh = 0, ui = 0, uj = 0, uk = 0, ul = 0, um = 0, un = 0, uo = 0,
                 up = 0, uq = 0, ur = 0, us = 0, ut = 0, uu = 0, uv = 0, uw = 0, ux = 0;
    // Prize quotas of the six classes as copied from the quota fields at the last draw.
    std::array<std::string, kPrizeClasses> Quote;

    // Row r (1 to 12) has its score at rowScores[r - 1].
    static constexpr std::array<Currency GameState::*, 12> kRowScores{
        &GameState::AA, &GameState::AB, &GameState::AC, &GameState::AD,
        &GameState::AE, &GameState::AF, &GameState::AG, &GameState::AH,
        &GameState::AI, &GameState::AJ, &GameState::AK, &GameState::AL};
    static constexpr std::array<Currency GameState::*, 6> kClassCounters{
        &GameState::B, &GameState::C, &GameState::D, &GameState::E, &GameState::F, &GameState::G};
    // Number n (1 to 49) has its counter at kFrequency[n - 1].
    static constexpr std::array<std::int64_t GameState::*, 49> kFrequency{
        &GameState::TA, &GameState::TB, &GameState::Tc, &GameState::Td, &GameState::Te,
        &GameState::Tf, &GameState::Tg, &GameState::Th, &GameState::Ti, &GameState::Tj,
        &GameState::Tk, &GameState::Tl, &GameState::Tm, &GameState::Tn, &GameState::Tp,
        &GameState::Tq, &GameState::Tr, &GameState::Ts, &GameState::Tt, &GameState::Tu,
        &GameState::Tv, &GameState::Tw, &GameState::Tx, &GameState::Ty, &GameState::Tz,
        &GameState::ua, &GameState::ub, &GameState::uc, &GameState::ud, &GameState::ue,
        &GameState::uf, &GameState::ug, &GameState::uh, &GameState::ui, &GameState::uj,
        &GameState::uk, &GameState::ul, &GameState::um, &GameState::un, &GameState::uo,
        &GameState::up, &GameState::uq, &GameState::ur, &GameState::us, &GameState::ut,
        &GameState::uu, &GameState::uv, &GameState::uw, &GameState::ux};

    Currency& rowScore(int row) { return this->*kRowScores[static_cast<std::size_t>(row - 1)]; }
    Currency rowScore(int row) const {
        return this->*kRowScores[static_cast<std::size_t>(row - 1)];
    }
    Currency& classCounter(int cls) { return this->*kClassCounters[static_cast<std::size_t>(cls)]; }
    Currency classCounter(int cls) const {
        return this->*kClassCounters[static_cast<std::size_t>(cls)];
    }
    std::int64_t& frequency(int n) { return this->*kFrequency[static_cast<std::size_t>(n - 1)]; }
    std::int64_t frequency(int n) const {
        return this->*kFrequency[static_cast<std::size_t>(n - 1)];
    }
};

}  // namespace ks
