#include "game/game.h"

#include <algorithm>

#include "engine/number_text.h"
#include "game/control_table.h"

namespace ks {

Game::Game(Host& host, RandomSource& random, Clock& clock)
    : host_(host), random_(random), clock_(clock) {
    controls_.reserve(id::kCount);
    for (std::uint16_t c = 0; c < id::kCount; ++c) controls_.push_back(initialState(Id{c}));
}

// ---- Writes. Each one compares first: a write that leaves a value as it was is no change, runs
// no change handler and reaches no widget.

void Game::setText(Id c, std::string_view text) {
    ControlState& s = mutableControl(c);
    if (s.text == text) return;
    s.text.assign(text);
    notify(c, Prop::Text);
    textChanged(c);
}

void Game::setWhole(Id c, std::int64_t value) {
    setText(c, text::formatWhole(value));
}

void Game::setAmount(Id c, Currency value) {
    setText(c, text::formatCurrency(value));
}

void Game::setNumber(Id c, double value) {
    setText(c, text::formatNumber(value));
}

void Game::setFore(Id c, ColorRole role) {
    if (control(c).fore == role) return;
    mutableControl(c).fore = role;
    notify(c, Prop::Fore);
}

void Game::setBack(Id c, ColorRole role) {
    if (control(c).back == role) return;
    mutableControl(c).back = role;
    notify(c, Prop::Back);
}

void Game::setEnabled(Id c, bool enabled) {
    if (control(c).enabled == enabled) return;
    mutableControl(c).enabled = enabled;
    notify(c, Prop::Enabled);
}

void Game::setVisible(Id c, bool visible) {
    if (control(c).visible == visible) return;
    mutableControl(c).visible = visible;
    notify(c, Prop::Visible);
}

void Game::setChecked(Id c, bool checked) {
    if (control(c).checked == checked) return;
    mutableControl(c).checked = checked;
    notify(c, Prop::Checked);
}

// Which control's change of text runs which step. setText() calls this for real changes only, so
// a write that leaves a text as it was runs nothing.
void Game::textChanged(Id c) {
    struct Handler {
        IdRange controls;
        void (Game::*step)(int element);
    };
    static constexpr std::array<Handler, 3> kHandlers{{
        {id::Cells, &Game::ticketChecks},          // txtlotto(0..71)
        {id::DrawBoxes, &Game::matchDrawBox},      // Text1..Text7
        {id::ClassLabels, &Game::classStopCheck},  // Label24..Label29
    }};
    for (const Handler& handler : kHandlers)
        if (const auto element = handler.controls.indexOf(c))
            return (this->*handler.step)(*element);
}

void Game::message(std::string_view text) {
    ++messageDepth_;
    host_.showMessage(text);
    --messageDepth_;
}

// ---- User input.

bool Game::reachable(Id c) const {
    if (!control(c).enabled || !control(c).visible) return false;
    if (!control(id::MainWindow).enabled) return false;
    // The open statistics panel covers the whole window but the buttons that lie over it; a
    // screen reader's action must not reach what the user cannot see.
    return !control(id::StatisticsPanel).visible || std::ranges::count(id::OverStatistics, c) > 0;
}

void Game::click(Id c) {
    if (!reachable(c)) return;
    if (const auto key = id::Keys.indexOf(c)) return pressKey(*key + 1);
    if (c == id::StartButton) return runModeCommand(modes::Command::Start);
    if (c == id::ClearAll) return deleteAllNumbers();
    if (c == id::ResetBalance) return resetBalance();
    if (c == id::StopButton) return stopRun();
    if (c == id::QuitButton) return askQuit();
    if (c == id::DrawButton) return draw();
    if (c == id::ClearLast) return deleteLastNumber();
    if (c == id::GuideButton) return openGuide();
    if (c == id::SettingsButton) return openSettings();
    if (c == id::CloseSettings) return closeSettings();
    if (c == id::StatisticsButton) return openStatistics();
    if (c == id::CloseStatistics) return closeStatistics();
    if (c == id::ResetStatistics) return resetStatistics();
    if (c == id::ManualOption) return chooseManual();
    if (c == id::AutoOption) return chooseAuto();
}

void Game::toggleCheck(int box) {
    const Id c = id::check(box);
    if (!reachable(c)) return;
    setChecked(c, !control(c).checked);
}

void Game::editText(Id c, std::string_view text) {
    if (isEditable(c)) setText(c, text);
}

}  // namespace ks
