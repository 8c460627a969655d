// Start-up, the quit question and the manual's paging.
#include "game/game.h"

namespace ks {

void Game::startupTick() {
    // Acts once: the timer disables itself below, so later ticks return here.
    if (!control(id::StartupTimer).enabled) return;
    setVisible(id::SplashWindow, true);
    setEnabled(id::StartupTimer, false);
}

void Game::splashStart() {
    setVisible(id::SplashWindow, false);
    setVisible(id::MainWindow, true);
}

void Game::splashGuide() {
    setVisible(id::GuideWindow, true);
    setVisible(id::SplashWindow, false);
}

void Game::openGuide() {
    setVisible(id::GuideWindow, true);
}

void Game::askQuit() {
    setVisible(id::QuitWindow, true);
    // The main window stays disabled until quitNo() enables it again.
    setEnabled(id::MainWindow, false);
}

void Game::quitYes() {
    host_.exitProgram();
}

void Game::quitNo() {
    setEnabled(id::MainWindow, true);
    setVisible(id::QuitWindow, false);
}

void Game::showGuidePage(int page) {
    // Shows exactly one page, the one numbered page; a number outside 1..kGuidePages hides them
    // all.
    for (int p = 1; p <= kGuidePages; ++p) setVisible(id::guidePage(p), p == page);
}

void Game::guideNext() {
    setEnabled(id::GuidePrevious, true);
    // Looks for the visible page and shows the one after it. With six pages, turning from page 5
    // shows page 6 and disables Next. When the last page is already showing, the loop finds
    // nothing to do.
    for (int page = 1; page < kGuidePages; ++page) {
        if (!control(id::guidePage(page)).visible) continue;
        showGuidePage(page + 1);
        if (page + 1 == kGuidePages) setEnabled(id::GuideNext, false);
        return announce(announcements::guidePage(page + 1));
    }
}

void Game::guidePrevious() {
    setEnabled(id::GuideNext, true);
    // Mirrors guideNext(): turning back from page 2 shows page 1 and disables Previous.
    for (int page = kGuidePages; page > 1; --page) {
        if (!control(id::guidePage(page)).visible) continue;
        // Pages are set from the last down to the first.
        for (int p = kGuidePages; p >= 1; --p) setVisible(id::guidePage(p), p == page - 1);
        if (page - 1 == 1) setEnabled(id::GuidePrevious, false);
        return announce(announcements::guidePage(page - 1));
    }
}

void Game::guideClose() {
    // Closing the manual also returns it to page 1 with its buttons reset, so it opens there next
    // time.
    setVisible(id::MainWindow, true);
    setVisible(id::GuideWindow, false);
    showGuidePage(1);
    setEnabled(id::GuidePrevious, false);
    setEnabled(id::GuideNext, true);
}

void Game::closeRequested(Id window) {
    if (busy()) return;  // a draw or a message box is under way
    if (window == id::MainWindow) {
        // Not during a run ("Beenden" is disabled then) nor while the question is already open.
        const bool canAsk = control(id::MainWindow).visible && control(id::MainWindow).enabled &&
                            control(id::QuitButton).enabled;
        if (canAsk) askQuit();
    } else if (window == id::GuideWindow) {
        // Closes only a manual that is actually showing, so a hidden window sends no one to the
        // main window.
        if (control(id::GuideWindow).visible) guideClose();
    } else if (window == id::SplashWindow) {
        if (control(id::SplashWindow).visible) splashStart();
    } else if (window == id::EvaluationWindow) {
        // The evaluation window closes whatever state the rest of the game is in.
        closeEvaluation();
    }
}

void Game::openEvaluation() {
    setVisible(id::EvaluationWindow, true);
}

void Game::closeEvaluation() {
    setVisible(id::EvaluationWindow, false);
}

}  // namespace ks
