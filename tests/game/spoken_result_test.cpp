/*
 * Checks the sentence spokenResult builds for a control after it was used. For a keypad key it is
 * the row, field and number filled; for the draw button it is the drawn numbers, the bonus number
 * and the win. It is an empty string when the control changed nothing or has nothing to report.
 */
#include "game/spoken_result.h"

#include "support/game_fixture.h"

namespace ks::testing {
namespace {

using SpokenResult = GameFixture;

TEST_F(SpokenResult, AKeyTellsTheCellItFilled) {
    game.splashStart();
    game.click(id::key(7));
    EXPECT_EQ(spokenResult(game, id::key(7)), "Reihe 1, Feld 1: 7");
    enter({1, 2, 3, 4, 5});
    game.click(id::key(13));
    // The 7 and then 1 to 5 fill row 1, so 13 lands in row 2, field 1.
    EXPECT_EQ(spokenResult(game, id::key(13)), "Reihe 2, Feld 1: 13");
    game.click(id::ClearAll);
    fillRows(12);  // a full ticket takes no more numbers
    game.click(id::key(9));
    // The full ticket ignored the key, so there is nothing to say.
    EXPECT_EQ(spokenResult(game, id::key(9)), "");
}

TEST_F(SpokenResult, ADrawTellsItsNumbersAndWhatTheyWon) {
    game.splashStart();
    EXPECT_EQ(spokenResult(game, id::DrawButton), "") << "nothing drawn yet";
    fillRows(1);  // 1 to 6
    drawNumbers({1, 2, 3, 40, 41, 42, 7});
    EXPECT_EQ(spokenResult(game, id::DrawButton),
              "Gezogen: 1, 2, 3, 40, 41, 42. Zusatzzahl: 7. Gewinn: 3 Richtige, Gewinn in dieser "
              "Ziehung 10 DM.");
    drawNumbers({1, 2, 30, 40, 41, 42, 7});
    // Row 1 now matches only 1 and 2, which is no win, so this draw adds 0 DM.
    EXPECT_EQ(spokenResult(game, id::DrawButton),
              "Gezogen: 1, 2, 30, 40, 41, 42. Zusatzzahl: 7. Kein Gewinn, Gewinn in dieser "
              "Ziehung 0 DM.");
    EXPECT_EQ(spokenResult(game, id::StartButton), "");
}

}  // namespace
}  // namespace ks::testing
