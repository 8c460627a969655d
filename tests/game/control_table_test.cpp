#include <set>
#include <string>

#include "game/control_table.h"
#include "support/game_fixture.h"

namespace ks::testing {
namespace {

// Widgets are found by these names, so each must be there and name one control only within its
// window; the manual's Command2 and Command3 are named within the manual.
TEST(ControlTable, EveryControlHasItsOwnObjectName) {
    std::set<std::string> names;
    for (std::uint16_t c = 0; c < id::kCount; ++c) {
        const std::string name = objectName(Id{c});
        EXPECT_FALSE(name.empty()) << c;
        if (Id{c} == id::GuidePrevious || Id{c} == id::GuideNext) continue;
        EXPECT_TRUE(names.insert(name).second) << name;
    }
}

// An edit reaches the model exactly where the widget offers an editor; both ask isEditable().
using ControlEdits = GameFixture;

TEST_F(ControlEdits, OnlyEditableControlsTakeAnEdit) {
    game.splashStart();
    const struct {
        Id control;
        bool editable;
    } cases[] = {
        {id::drawBox(1), true},     {id::statBox(49), true},    {id::quotaField(5), true},
        {id::DrawWinnings, true},   {id::StakePerGame, true},   {id::cell(0), false},
        {id::classLabel(0), false}, {id::Weeks, false},         {id::ProfitOrLoss, false},
        {id::TotalStake, false},    {id::TotalWinnings, false}, {id::StakePerDraw, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isEditable(c.control), c.editable) << objectName(c.control);
        game.editText(c.control, "17");
        EXPECT_EQ(text(c.control) == "17", c.editable) << objectName(c.control);
    }
}

}  // namespace
}  // namespace ks::testing
