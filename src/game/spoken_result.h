#pragma once

#include <string>

#include "game/control_id.h"

namespace ks {

class Game;

// What a screen reader says when the user has pressed a control: the cell a key filled
// ("Reihe 1, Feld 1: 7"), or the numbers a draw brought and what they won. Screen readers speak
// the focused control's description when it changes, and the labels that show these values have
// no focus. Empty where the control brought nothing to say.
std::string spokenResult(const Game& game, Id pressed);

}  // namespace ks
