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

// During an automatic run a notice follows the game at most 25 times a second; the run's end
// shows the last draw's notice at once.
TEST_F(NoticeWindowTest, FollowsARunAtAPaceAndTheStopAtOnce) {
    run([&] {
        game.startupTick();
        game.splashStart();
        fillRows(1);
        game.click(id::AutoOption);
        game.click(id::StartButton);
    });
    ASSERT_TRUE(game.control(id::RunTimer).enabled);
    random.queue({1, 2, 3, 20, 21, 22, 30});
    run([&] { game.tick(); });  // three correct
    EXPECT_TRUE(game.control(id::notice(0)).visible);
    EXPECT_EQ(shownNotices(), std::vector<int>{});
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownNotices() == std::vector<int>{0}; }, 500));

    random.queue({1, 2, 3, 4, 21, 22, 30});
    run([&] { game.tick(); });  // four correct
    random.queue({1, 2, 3, 4, 5, 22, 30});
    run([&] {
        game.tick();  // five correct
        game.click(id::StopButton);
    });
    EXPECT_EQ(shownNotices(), std::vector<int>{3});
}

}  // namespace
}  // namespace ks::testing
