// Play modes, panels and the two resets.
#include "engine/prize_class.h"
#include "game/game.h"

namespace ks {

namespace {
Id buttonOf(modes::Target target) {
    switch (target) {
        case modes::Target::StartButton:
            return id::Command50;
        case modes::Target::StopButton:
            return id::Command53;
        case modes::Target::DrawButton:
            return id::Command55;
        case modes::Target::ClearAll:
            return id::Command51;
        case modes::Target::ClearLast:
            return id::Command56;
        case modes::Target::BalanceReset:
            return id::Command52;
        case modes::Target::Settings:
            return id::Command58;
        case modes::Target::Manual:
            return id::Command57;
        case modes::Target::Quit:
            return id::Command54;
        case modes::Target::Statistics:
            return id::Command60;
        case modes::Target::StatisticsReset:
            return id::Command62;
        default:
            return id::Timer1;
    }
}
}  // namespace

// Applies the whole column of the command, whatever the state before.
void Game::runModeCommand(modes::Command command) {
    for (const modes::Row& row : modes::kTable) {
        const modes::Switch s = modes::switchFor(row, command);
        if (s == modes::Switch::Keep) continue;
        const bool on = s == modes::Switch::On;
        switch (row.target) {
            case modes::Target::Timer:
                setEnabled(id::Timer1, on);
                break;
            case modes::Target::ChecksTicked:
                for (int box = 1; box <= kPrizeClasses; ++box) setChecked(id::check(box), on);
                break;
            case modes::Target::ChecksEnabled:
                for (int box = 1; box <= kPrizeClasses; ++box) setEnabled(id::check(box), on);
                break;
            case modes::Target::Keypad:
                for (int n = 1; n <= kNumbers; ++n) setEnabled(id::key(n), on);
                break;
            default:
                setEnabled(buttonOf(row.target), on);
                break;
        }
    }
}

// A click on the option already selected runs nothing, so "Auto" during a run cannot enable the
// keypad.
void Game::chooseManual() {
    if (control(id::Option1).checked) return;
    setChecked(id::Option1, true);
    setChecked(id::Option2, false);
    runModeCommand(modes::Command::Manual);
}

void Game::chooseAuto() {
    if (control(id::Option2).checked) return;
    setChecked(id::Option2, true);
    setChecked(id::Option1, false);
    runModeCommand(modes::Command::Auto);
}

void Game::classStopCheck(int cls) {
    if (modes::classStopWanted(text(id::classLabel(cls)), control(id::check(cls + 1)).checked))
        runModeCommand(modes::Command::Stop);
}

void Game::openSettings() {
    setVisible(id::Frame2, false);
    setVisible(id::Frame1, true);
    setVisible(id::Command59, true);
}

void Game::closeSettings() {
    setVisible(id::Frame1, false);
    setVisible(id::Command59, false);
    setVisible(id::Frame2, true);
}

void Game::openStatistics() {
    setVisible(id::Frame3, true);
    setVisible(id::Command60, false);
    setVisible(id::Command61, true);
    setVisible(id::Command62, false);
}

void Game::closeStatistics() {
    setVisible(id::Frame3, false);
    setVisible(id::Command61, false);
    setVisible(id::Command60, true);
    setVisible(id::Command62, true);
}

void Game::resetBalance() {
    state_.A = Currency{};
    state_.classCounters.fill(Currency{});
    state_.ZX = state_.ZY = state_.ZA = Currency{};
    state_.P = state_.Q = 0;
    setWhole(id::Label22, state_.Q);
    for (int cls = 0; cls < kPrizeClasses; ++cls)
        setAmount(id::classLabel(cls), state_.classCounters[static_cast<std::size_t>(cls)]);
    setWhole(id::Label33, state_.P);
    setAmount(id::Text24, state_.ZX);
    setAmount(id::Text25, state_.ZY);
    setAmount(id::Text22, state_.ZA);
    setFore(id::Text22, ColorRole::Black);
}

void Game::resetStatistics() {
    state_.frequencies.fill(0);
    for (int n = 1; n <= kNumbers; ++n) setWhole(id::statBox(n), 0);
}

}  // namespace ks
