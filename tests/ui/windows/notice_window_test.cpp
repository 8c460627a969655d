#include "ui/windows/aux_windows_fixture.h"

namespace ks::testing {
namespace {

class NoticeWindowTest : public AuxWindowsFixture {
  protected:
    // The prize classes whose notice window is on screen (0 = three correct .. 5 = six correct).
    std::vector<int> shownNotices() {
        std::vector<int> shown;
        for (int cls = 0; cls < 6; ++cls) {
            if (windows.notice(cls).isVisible()) shown.push_back(cls);
        }
        return shown;
    }
};

TEST_F(NoticeWindowTest, OnlyTheBestClassOfTheLastDrawIsShown) {
    run([&] {
        game.startupTick();
        game.splashStart();
        enter({1, 2, 3, 4, 5, 6, 1, 2, 3, 7, 8, 9});  // two rows sharing 1, 2 and 3
    });
    struct Case {
        std::initializer_list<int> draw;  // six numbers, then the Zusatzzahl
        std::vector<int> shown;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 20, 21, 30}, {2}},     // four correct; three in the other row stay unshown
        {{20, 21, 22, 23, 24, 25, 26}, {}},  // no win takes down the notice of the draw before
        {{1, 2, 7, 30, 31, 32, 3}, {1}},     // three correct and the Zusatzzahl
        {{1, 2, 3, 4, 5, 6, 7}, {5}},       {{1, 2, 3, 4, 5, 40, 6}, {4}},
        {{1, 2, 3, 7, 8, 40, 41}, {3}},     {{4, 5, 6, 30, 31, 32, 40}, {0}},
    };
    int n = 0;
    for (const Case& c : cases) {
        run([&] { drawNumbers(c.draw); });
        EXPECT_EQ(shownNotices(), c.shown) << "draw " << ++n;
    }
}

TEST_F(NoticeWindowTest, StaysThroughOtherCommandsUntilTheNextDraw) {
    run([&] {
        game.startupTick();
        game.splashStart();
        fillRows(1);
        drawNumbers({1, 2, 3, 4, 5, 6, 7});
    });
    ASSERT_EQ(shownNotices(), std::vector<int>{5});

    run([&] {
        game.openSettings();
        game.closeSettings();
        game.askQuit();
        game.quitNo();
        game.pressKey(20);
    });
    EXPECT_EQ(shownNotices(), std::vector<int>{5});
}

}  // namespace
}  // namespace ks::testing
