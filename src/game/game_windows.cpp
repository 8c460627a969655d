// Start-up, the quit question and the manual's paging.
#include "game/game.h"

namespace ks {

void Game::startupTick() {
    if (!control(id::StartupTimer).enabled) return;
    setVisible(id::SplashWindow, true);
    setEnabled(id::StartupTimer, false);
}

void Game::splashStart() {
    setVisible(id::SplashWindow, false);
    setVisible(id::MainWindow, true);
}

void Game::splashManual() {
    setVisible(id::ManualWindow, true);
    setVisible(id::SplashWindow, false);
}

void Game::openManual() {
    setVisible(id::ManualWindow, true);
}

void Game::askQuit() {
    setVisible(id::QuitWindow, true);
    setEnabled(id::MainWindow, false);
}

void Game::quitYes() {
    host_.exitProgram();
}

void Game::quitNo() {
    setEnabled(id::MainWindow, true);
    setVisible(id::QuitWindow, false);
}

void Game::showManualPage(int page) {
    for (int p = 1; p <= kManualPages; ++p) setVisible(id::manualPage(p), p == page);
}

void Game::manualNext() {
    setEnabled(id::ManualPrevious, true);
    for (int page = 1; page < kManualPages; ++page) {
        if (!control(id::manualPage(page)).visible) continue;
        showManualPage(page + 1);
        if (page + 1 == kManualPages) setEnabled(id::ManualNext, false);
        return;
    }
}

void Game::manualPrevious() {
    setEnabled(id::ManualNext, true);
    for (int page = kManualPages; page > 1; --page) {
        if (!control(id::manualPage(page)).visible) continue;
        // Pages are set from the last down to the first.
        for (int p = kManualPages; p >= 1; --p) setVisible(id::manualPage(p), p == page - 1);
        if (page - 1 == 1) setEnabled(id::ManualPrevious, false);
        return;
    }
}

void Game::manualClose() {
    setVisible(id::MainWindow, true);
    setVisible(id::ManualWindow, false);
    showManualPage(1);
    setEnabled(id::ManualPrevious, false);
    setEnabled(id::ManualNext, true);
}

void Game::closeRequested(Id window) {
    if (busy()) return;  // a draw or a message box is under way
    if (window == id::MainWindow) {
        // Not during a run ("Beenden" is disabled then) nor while the question is already open.
        const bool canAsk = control(id::MainWindow).visible && control(id::MainWindow).enabled &&
                            control(id::QuitButton).enabled;
        if (canAsk) askQuit();
    } else if (window == id::ManualWindow) {
        if (control(id::ManualWindow).visible) manualClose();
    } else if (window == id::SplashWindow) {
        if (control(id::SplashWindow).visible) splashStart();
    }
}

void Game::openEvaluation() {
    setVisible(id::EvaluationWindow, true);
}

void Game::closeEvaluation() {
    setVisible(id::EvaluationWindow, false);
}

}  // namespace ks
