#include "support/game_fixture.h"

namespace ks::testing {
namespace {

using Windows = GameFixture;

bool visible(const Game& g, Id c) {
    return g.control(c).visible;
}

TEST_F(Windows, SplashComesFirstAndMainOnlyAfterLeavingIt) {
    EXPECT_FALSE(visible(game, id::MainWindow));
    EXPECT_FALSE(visible(game, id::Form8));
    game.startupTick();
    EXPECT_TRUE(visible(game, id::Form8));
    EXPECT_FALSE(game.control(id::Timer2).enabled);
    EXPECT_FALSE(visible(game, id::MainWindow));
    game.splashManual();
    EXPECT_TRUE(visible(game, id::Form1));
    EXPECT_FALSE(visible(game, id::Form8));
    EXPECT_FALSE(visible(game, id::MainWindow));
    game.manualClose();
    EXPECT_TRUE(visible(game, id::MainWindow));
    EXPECT_FALSE(visible(game, id::Form1));
    game.startupTick();  // the timer is stopped: the splash is shown once
    EXPECT_FALSE(visible(game, id::Form8));
}

TEST_F(Windows, QuitQuestionBlocksTheMainWindowUntilNo) {
    game.splashStart();
    fillRows(1);
    game.askQuit();
    EXPECT_TRUE(visible(game, id::Form9));
    EXPECT_FALSE(game.control(id::MainWindow).enabled);
    game.click(id::key(7));
    game.click(id::Command55);
    EXPECT_EQ(text(id::cell(6)), " ");
    EXPECT_EQ(text(id::Label22), "0");
    game.quitNo();
    EXPECT_TRUE(game.control(id::MainWindow).enabled);
    EXPECT_FALSE(visible(game, id::Form9));
    EXPECT_EQ(host.exits, 0);
    game.askQuit();
    game.quitYes();
    EXPECT_EQ(host.exits, 1);
}

TEST_F(Windows, ManualPagesForwardAndBackWithoutWrapping) {
    game.openManual();
    EXPECT_EQ(game.manualPage(), 1);
    EXPECT_FALSE(game.control(id::ManualPrevious).enabled);
    for (int page = 2; page <= 6; ++page) {
        game.click(id::ManualNext);
        EXPECT_EQ(game.manualPage(), page);
        EXPECT_TRUE(game.control(id::ManualPrevious).enabled);
    }
    EXPECT_FALSE(game.control(id::ManualNext).enabled);
    game.click(id::ManualNext);
    EXPECT_EQ(game.manualPage(), 6);
    for (int page = 5; page >= 1; --page) {
        game.click(id::ManualPrevious);
        EXPECT_EQ(game.manualPage(), page);
    }
    EXPECT_FALSE(game.control(id::ManualPrevious).enabled);
    EXPECT_TRUE(game.control(id::ManualNext).enabled);
    for (int i = 0; i < 3; ++i) game.click(id::ManualNext);
    game.manualClose();
    game.openManual();
    EXPECT_EQ(game.manualPage(), 1);
    EXPECT_FALSE(game.control(id::ManualPrevious).enabled);
    int shown = 0;
    for (int page = 1; page <= 6; ++page) shown += visible(game, id::manualPage(page));
    EXPECT_EQ(shown, 1);
}

TEST_F(Windows, PanelsSwitchWithoutTouchingAValue) {
    fillRows(1);
    game.editText(id::quotaField(0), "12,5\r\n");
    game.click(id::Command58);
    EXPECT_FALSE(visible(game, id::Frame2));
    EXPECT_TRUE(visible(game, id::Frame1));
    game.click(id::Command60);
    EXPECT_TRUE(visible(game, id::Frame3));
    EXPECT_FALSE(visible(game, id::Command60));
    EXPECT_FALSE(visible(game, id::Command62));
    EXPECT_TRUE(visible(game, id::Command61));
    game.click(id::Command61);
    EXPECT_TRUE(visible(game, id::Frame1));
    EXPECT_TRUE(visible(game, id::Command62));
    game.pressKey(9);  // the keypad works with the settings panel open
    EXPECT_EQ(text(id::cell(6)), "9");
    game.click(id::Command59);
    EXPECT_TRUE(visible(game, id::Frame2));
    EXPECT_FALSE(visible(game, id::Frame1));
    EXPECT_FALSE(visible(game, id::Command59));
    EXPECT_EQ(text(id::quotaField(0)), "12,5\r\n");
    EXPECT_EQ(text(id::quotaField(5)), "1800000,00\r\n");
}

TEST_F(Windows, TheOpenStatisticsPanelCoversEverythingButItsOwnButton) {
    game.splashStart();
    fillRows(1);
    drawNumbers({40, 41, 42, 43, 44, 45, 46});
    game.click(id::Command60);
    // Clicks that reach covered controls (a screen reader's actions can) change nothing.
    for (const Id covered :
         {id::Command52, id::Command55, id::Command58, id::Command54, id::key(9), id::Option2}) {
        game.click(covered);
    }
    EXPECT_EQ(text(id::Label22), "1");
    EXPECT_EQ(text(id::cell(6)), " ");
    EXPECT_TRUE(game.control(id::Option1).checked);
    EXPECT_FALSE(visible(game, id::Frame1));
    EXPECT_FALSE(visible(game, id::Form9));
    game.click(id::Command61);
    EXPECT_FALSE(visible(game, id::Frame3));
    game.click(id::Command52);
    EXPECT_EQ(text(id::Label22), "0");
}

TEST_F(Windows, OnlyEditableBoxesTakeTypedText) {
    game.editText(id::cell(0), "5");
    game.editText(id::Text22, "5");
    game.editText(id::Label23, "5");
    EXPECT_EQ(text(id::cell(0)), " ");
    EXPECT_EQ(text(id::Text22), "0\r\n");
    EXPECT_EQ(text(id::Label23), "0");
    game.editText(id::Text8, "x");
    EXPECT_EQ(text(id::Text8), "x");
}

}  // namespace
}  // namespace ks::testing
