/*
 * Checks which windows, panels and controls are shown or enabled as the player moves through the
 * splash screen, the manual, the quit question, the settings and statistics panels and the window
 * manager's close requests. It also checks that controls disabled or covered at those times ignore
 * clicks. The helpers read visibility from the game's controls, and shownPage finds the manual
 * page on show.
 */
#include "support/game_fixture.h"

namespace ks::testing {
namespace {

using Windows = GameFixture;

bool visible(const Game& g, Id c) {
    return g.control(c).visible;
}

// The manual's page that is shown, 0 for none.
int shownPage(const Game& g) {
    // Pages are numbered from 1, and the first visible one is returned.
    for (int page = 1; page <= kGuidePages; ++page)
        if (visible(g, id::guidePage(page))) return page;
    return 0;
}

TEST_F(Windows, SplashComesFirstAndMainOnlyAfterLeavingIt) {
    // Before the startup timer fires, no window is shown.
    EXPECT_FALSE(visible(game, id::MainWindow));
    EXPECT_FALSE(visible(game, id::SplashWindow));
    game.startupTick();
    EXPECT_TRUE(visible(game, id::SplashWindow));
    // The tick disables its own timer, so a later tick does not show the splash again.
    EXPECT_FALSE(game.control(id::StartupTimer).enabled);
    EXPECT_FALSE(visible(game, id::MainWindow));
    // Leaving the splash for the manual keeps the main window hidden until the manual is closed.
    game.splashGuide();
    EXPECT_TRUE(visible(game, id::GuideWindow));
    EXPECT_FALSE(visible(game, id::SplashWindow));
    EXPECT_FALSE(visible(game, id::MainWindow));
    game.guideClose();
    EXPECT_TRUE(visible(game, id::MainWindow));
    EXPECT_FALSE(visible(game, id::GuideWindow));
    game.startupTick();  // the timer is stopped: the splash is shown once
    EXPECT_FALSE(visible(game, id::SplashWindow));
}

TEST_F(Windows, QuitQuestionBlocksTheMainWindowUntilNo) {
    game.splashStart();
    fillRows(1);
    game.askQuit();
    EXPECT_TRUE(visible(game, id::QuitWindow));
    EXPECT_FALSE(game.control(id::MainWindow).enabled);
    game.click(id::key(7));
    game.click(id::DrawButton);
    // With row 1 full, key 7 would have filled cell 6 and the draw would have counted a week; with
    // the main window disabled, neither happens.
    EXPECT_EQ(text(id::cell(6)), " ");
    EXPECT_EQ(text(id::Weeks), "0");
    game.quitNo();
    EXPECT_TRUE(game.control(id::MainWindow).enabled);
    EXPECT_FALSE(visible(game, id::QuitWindow));
    // host.exits counts exits asked of the host, and only Yes asks for one.
    EXPECT_EQ(host.exits, 0);
    game.askQuit();
    game.quitYes();
    EXPECT_EQ(host.exits, 1);
}

// The window manager's close does what the window's own way out does, and never loses the game.
TEST_F(Windows, WindowManagerCloseTakesTheWindowsOwnWayOut) {
    game.startupTick();
    game.closeRequested(id::SplashWindow);  // as "Start"
    EXPECT_FALSE(visible(game, id::SplashWindow));
    EXPECT_TRUE(visible(game, id::MainWindow));

    game.openGuide();
    game.guideNext();
    game.closeRequested(id::GuideWindow);  // as "Alles klar"
    EXPECT_FALSE(visible(game, id::GuideWindow));
    // Closing from page 2 leaves page 1 as the page marked visible.
    EXPECT_EQ(shownPage(game), 1);

    fillRows(1);
    game.click(id::AutoOption);
    game.click(id::StartButton);
    game.closeRequested(id::MainWindow);  // "Beenden" is disabled during a run
    EXPECT_FALSE(visible(game, id::QuitWindow));
    // A close request during a run neither opens the question nor disables the main window.
    EXPECT_TRUE(game.control(id::MainWindow).enabled);
    game.click(id::StopButton);

    game.closeRequested(id::MainWindow);  // as "Beenden"
    EXPECT_TRUE(visible(game, id::QuitWindow));
    EXPECT_FALSE(game.control(id::MainWindow).enabled);
    for (const Id window : {id::QuitWindow, id::notice(0), id::MainWindow})
        game.closeRequested(window);  // the question and the notices stay
    // Close requests on the question, a notice or the main window while the question is open
    // change nothing and do not exit.
    EXPECT_TRUE(visible(game, id::QuitWindow));
    EXPECT_TRUE(visible(game, id::MainWindow));
    EXPECT_EQ(host.exits, 0);
    game.quitNo();
    EXPECT_TRUE(game.control(id::MainWindow).enabled);
}

TEST_F(Windows, ManualPagesForwardAndBackWithoutWrapping) {
    game.openGuide();
    EXPECT_EQ(shownPage(game), 1);
    // On page 1 the back button is disabled.
    EXPECT_FALSE(game.control(id::GuidePrevious).enabled);
    for (int page = 2; page <= 6; ++page) {
        game.guideNext();
        EXPECT_EQ(shownPage(game), page);
        EXPECT_TRUE(game.control(id::GuidePrevious).enabled);
    }
    // On page 6 the next button is disabled, and one more guideNext stays on page 6.
    EXPECT_FALSE(game.control(id::GuideNext).enabled);
    game.guideNext();
    EXPECT_EQ(shownPage(game), 6);
    for (int page = 5; page >= 1; --page) {
        game.guidePrevious();
        EXPECT_EQ(shownPage(game), page);
    }
    EXPECT_FALSE(game.control(id::GuidePrevious).enabled);
    EXPECT_TRUE(game.control(id::GuideNext).enabled);
    // The manual is closed on page 4, yet reopening starts again at page 1.
    for (int i = 0; i < 3; ++i) game.guideNext();
    game.guideClose();
    game.openGuide();
    EXPECT_EQ(shownPage(game), 1);
    EXPECT_FALSE(game.control(id::GuidePrevious).enabled);
    int shown = 0;
    // Adding up the visible pages shows that exactly one is on show.
    for (int page = 1; page <= 6; ++page) shown += visible(game, id::guidePage(page));
    EXPECT_EQ(shown, 1);
}

TEST_F(Windows, PanelsSwitchWithoutTouchingAValue) {
    fillRows(1);
    game.editText(id::quotaField(0), "12,5\r\n");
    game.click(id::SettingsButton);
    EXPECT_FALSE(visible(game, id::TicketPanel));
    EXPECT_TRUE(visible(game, id::SettingsPanel));
    game.click(id::StatisticsButton);
    EXPECT_TRUE(visible(game, id::StatisticsPanel));
    // While statistics are open, the statistics button and its reset are hidden and only the close
    // button shows.
    EXPECT_FALSE(visible(game, id::StatisticsButton));
    EXPECT_FALSE(visible(game, id::ResetStatistics));
    EXPECT_TRUE(visible(game, id::CloseStatistics));
    game.click(id::CloseStatistics);
    // Closing statistics returns to the settings panel, where the statistics reset shows again.
    EXPECT_TRUE(visible(game, id::SettingsPanel));
    EXPECT_TRUE(visible(game, id::ResetStatistics));
    game.pressKey(9);  // the keypad works with the settings panel open
    // Cell 6 is the first cell of row 2, since row 1 is full.
    EXPECT_EQ(text(id::cell(6)), "9");
    game.click(id::CloseSettings);
    EXPECT_TRUE(visible(game, id::TicketPanel));
    EXPECT_FALSE(visible(game, id::SettingsPanel));
    EXPECT_FALSE(visible(game, id::CloseSettings));
    // Switching panels keeps the quota text exactly as typed, line break included, and leaves the
    // six-correct default untouched.
    EXPECT_EQ(text(id::quotaField(0)), "12,5\r\n");
    EXPECT_EQ(text(id::quotaField(5)), "1800000,00\r\n");
}

TEST_F(Windows, TheOpenStatisticsPanelCoversEverythingButItsOwnButton) {
    game.splashStart();
    fillRows(1);
    drawNumbers({40, 41, 42, 43, 44, 45, 46});
    game.click(id::StatisticsButton);
    // Clicks that reach covered controls (a screen reader's actions can) change nothing.
    for (const Id covered : {id::ResetBalance, id::DrawButton, id::SettingsButton, id::QuitButton,
                             id::key(9), id::AutoOption}) {
        game.click(covered);
    }
    // The click on the draw button drew nothing, so only the earlier week counts; key 9 filled no
    // cell, and Auto left manual play checked.
    EXPECT_EQ(text(id::Weeks), "1");
    EXPECT_EQ(text(id::cell(6)), " ");
    EXPECT_TRUE(game.control(id::ManualOption).checked);
    EXPECT_FALSE(visible(game, id::SettingsPanel));
    EXPECT_FALSE(visible(game, id::QuitWindow));
    game.click(id::CloseStatistics);
    EXPECT_FALSE(visible(game, id::StatisticsPanel));
    // Once statistics are closed, the balance reset works again.
    game.click(id::ResetBalance);
    EXPECT_EQ(text(id::Weeks), "0");
}

TEST_F(Windows, OnlyEditableBoxesTakeTypedText) {
    game.editText(id::cell(0), "5");
    game.editText(id::ProfitOrLoss, "5");
    game.editText(id::StakePerDraw, "5");
    // Ticket cells and computed boxes ignore typed text and keep their content: a blank, "0\r\n"
    // and "0".
    EXPECT_EQ(text(id::cell(0)), " ");
    EXPECT_EQ(text(id::ProfitOrLoss), "0\r\n");
    EXPECT_EQ(text(id::StakePerDraw), "0");
    game.editText(id::DrawWinnings, "x");
    // The draw-winnings box takes typed text, unlike the other computed boxes.
    EXPECT_EQ(text(id::DrawWinnings), "x");
}

}  // namespace
}  // namespace ks::testing
