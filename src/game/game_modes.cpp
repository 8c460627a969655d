// Play modes, panels and the two resets.
#include "engine/prize_class.h"
#include "game/game.h"
#include "game/mode_table.h"

namespace ks {

// Applies the whole column of the command, whatever the state before.
void Game::runModeCommand(modes::Command command) {
    // Taken before the table is applied, so the checks at the end see whether this command started
    // or ended a run.
    const bool wasRunning = running();
    // Rows apply in table order; a Keep for this command leaves that row's controls as they are.
    for (const modes::Row& row : modes::kTable) {
        const modes::Switch s = modes::switchFor(row, command);
        if (s == modes::Switch::Keep) continue;
        const bool on = s == modes::Switch::On;
        for (int i = 0; i < row.controls.size; ++i) {
            const Id c = row.controls.at(i);
            if (row.what == modes::Switched::Checked)
                setChecked(c, on);
            else
                setEnabled(c, on);
        }
    }
    // Only a command that ends a run sets runEnded_. draw() and stopRun() clear it first and read
    // it afterwards to decide whether to announce the end.
    if (wasRunning && !running()) runEnded_ = true;
    // Only the change into a run is announced, not a repeated Start.
    if (!wasRunning && running()) announce(announcements::runStarted());
}

void Game::stopRun() {
    // Cleared before the stop, so runEnded_ afterwards tells whether this press ended a run. A
    // Stop with no run going announces nothing.
    runEnded_ = false;
    runEnd_ = announcements::RunEnd::StopPressed;
    runModeCommand(modes::Command::Stop);
    if (runEnded_) announceRunEnd();
}

// A click on the option already selected runs nothing, so "Auto" during a run cannot enable the
// keypad.
void Game::chooseManual() {
    if (control(id::ManualOption).checked) return;
    // The table holds no row for the two options, so both are set here to keep exactly one ticked.
    setChecked(id::ManualOption, true);
    setChecked(id::AutoOption, false);
    runModeCommand(modes::Command::Manual);
}

void Game::chooseAuto() {
    if (control(id::AutoOption).checked) return;
    setChecked(id::AutoOption, true);
    setChecked(id::ManualOption, false);
    runModeCommand(modes::Command::Auto);
}

void Game::classStopCheck(int cls) {
    // Check boxes are numbered from 1 and classes from 0, hence cls + 1. The reason and class are
    // stored before the stop, so the run-end announcement can name the class that was reached.
    if (modes::classStopWanted(text(id::classLabel(cls)), control(id::check(cls + 1)).checked)) {
        runEnd_ = announcements::RunEnd::ClassReached;
        runEndClass_ = cls;
        runModeCommand(modes::Command::Stop);
    }
}

void Game::openSettings() {
    // The settings replace the ticket panel rather than lying over it.
    setVisible(id::TicketPanel, false);
    setVisible(id::SettingsPanel, true);
    setVisible(id::CloseSettings, true);
}

void Game::closeSettings() {
    setVisible(id::SettingsPanel, false);
    setVisible(id::CloseSettings, false);
    setVisible(id::TicketPanel, true);
}

void Game::openStatistics() {
    setVisible(id::StatisticsPanel, true);
    // While the panel is open, its own button and the reset button are hidden.
    setVisible(id::StatisticsButton, false);
    setVisible(id::CloseStatistics, true);
    setVisible(id::ResetStatistics, false);
}

void Game::closeStatistics() {
    setVisible(id::StatisticsPanel, false);
    setVisible(id::CloseStatistics, false);
    setVisible(id::StatisticsButton, true);
    setVisible(id::ResetStatistics, true);
}

void Game::resetBalance() {
    // The frequencies and their spread are left alone; resetStatistics() clears those.
    state_.drawCount = 0;
    state_.classCounters.fill(Currency{});
    state_.totalStake = state_.totalWinnings = state_.profitAtReset = Currency{};
    state_.completedYears = state_.weekOfYear = 0;
    balance_.clear();
    setWhole(id::Weeks, state_.weekOfYear);
    for (int cls = 0; cls < kPrizeClasses; ++cls)
        setAmount(id::classLabel(cls), state_.classCounters[static_cast<std::size_t>(cls)]);
    setWhole(id::Years, state_.completedYears);
    setAmount(id::TotalStake, state_.totalStake);
    setAmount(id::TotalWinnings, state_.totalWinnings);
    // The profit shown restarts from profitAtReset, which was just zeroed, so its colour goes back
    // to NoLoss.
    setAmount(id::ProfitOrLoss, state_.profitAtReset);
    setFore(id::ProfitOrLoss, ColorRole::NoLoss);
    announce(announcements::balanceReset());
}

void Game::resetStatistics() {
    state_.frequencies.fill(0);
    spread_.clear();
    for (int n = 1; n <= kNumbers; ++n) setWhole(id::statBox(n), 0);
    announce(announcements::statisticsReset());
}

}  // namespace ks
