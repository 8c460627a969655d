// Start-up, the quit question and the manual's paging.
#include "game/game.h"

namespace ks {

void Game::startupTick() {
    if (!control(id::Timer2).enabled) return;
    setVisible(id::Form8, true);
    setEnabled(id::Timer2, false);
}

void Game::splashStart() {
    setVisible(id::Form8, false);
    setVisible(id::MainWindow, true);
}

void Game::splashManual() {
    setVisible(id::Form1, true);
    setVisible(id::Form8, false);
}

void Game::openManual() {
    setVisible(id::Form1, true);
}

void Game::askQuit() {
    setVisible(id::Form9, true);
    setEnabled(id::MainWindow, false);
}

void Game::quitYes() {
    host_.exitProgram();
}

void Game::quitNo() {
    setEnabled(id::MainWindow, true);
    setVisible(id::Form9, false);
}

int Game::manualPage() const {
    for (int page = 1; page <= kManualPages; ++page)
        if (control(id::manualPage(page)).visible) return page;
    return 1;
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
    setVisible(id::Form1, false);
    showManualPage(1);
    setEnabled(id::ManualPrevious, false);
    setEnabled(id::ManualNext, true);
}

}  // namespace ks
