#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "game/game.h"
#include "support/recording_host.h"
#include "support/scripted_random.h"

namespace ks::testing {

// A game with a scripted generator and recorded messages, plus a few shorthands.
class GameFixture : public ::testing::Test {
  protected:
    RecordingHost host;
    ScriptedRandom random;
    FixedClock clock;
    Game game{host, random, clock};

    const std::string& text(Id c) const { return game.text(c); }
    const GameState& state() const { return game.state(); }

    void enter(std::initializer_list<int> numbers) {
        for (const int n : numbers) game.pressKey(n);
    }
    // Fills tip rows 1 to rows with 1..6, 7..12, ... (no duplicates).
    void fillRows(int rows) {
        for (int k = 0; k < rows * 6; ++k) game.pressKey(k % 49 + 1);
    }
    // One draw with the seven numbers given (six main numbers and the Zusatzzahl).
    void drawNumbers(std::initializer_list<int> seven) {
        random.queue(seven);
        game.draw();
    }
};

}  // namespace ks::testing
