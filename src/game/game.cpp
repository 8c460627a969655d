#include "game/game.h"

#include "engine/ledger.h"
#include "engine/number_text.h"

namespace ks {

namespace {

void initialiseControls(std::vector<ControlState>& controls) {
    const auto at = [&](Id c) -> ControlState& { return controls[c.value]; };
    for (int k = 0; k < kCells; ++k) at(id::cell(k)).text = " ";
    at(id::cell(0)).fore = ColorRole::WindowFrame;
    for (int box = 1; box <= kDrawBoxes; ++box) at(id::drawBox(box)).text = "$\r\n";
    for (int i = 0; i < kRows; ++i) {
        at(id::rowLabel(i)).text = std::to_string(kRows - i);
        at(id::rowLabel(i)).fore = ColorRole::WindowFrame;
        at(id::rowLabel(i)).back = ColorRole::Desktop;
    }
    for (int row = 1; row <= kRows; ++row) at(id::rowLine(row)).fore = ColorRole::WindowFrame;
    at(id::rowLine(kRows)).fore = ColorRole::WindowText;
    for (int c = 0; c < kPrizeClasses; ++c) {
        at(id::classLabel(c)).text = "0";
        at(id::quotaField(c)).text = ledger::kDefaultQuotas[static_cast<std::size_t>(c)];
    }
    for (int n = 1; n <= kNumbers; ++n) at(id::statBox(n)).text = "0\r\n";
    for (int box = 1; box <= kPrizeClasses; ++box) at(id::check(box)).enabled = false;
    for (const Id c : {id::Weeks, id::Years, id::StakePerDraw}) at(c).text = "0";
    for (const Id c : {id::DrawWinnings, id::ProfitOrLoss, id::TotalStake, id::TotalWinnings})
        at(c).text = "0\r\n";
    at(id::ProfitOrLoss).fore = ColorRole::Black;
    at(id::StakePerGame).text = ledger::kDefaultStake;
    at(id::ManualOption).checked = true;
    for (const Id c : {id::StartButton, id::StopButton, id::RunTimer, id::ManualPrevious})
        at(c).enabled = false;
    for (const Id c :
         {id::SettingsPanel, id::CloseSettings, id::StatisticsPanel, id::CloseStatistics,
          id::MainWindow, id::ManualWindow, id::SplashWindow, id::QuitWindow,
          id::EvaluationWindow})
        at(c).visible = false;
    for (int cls = 0; cls < kPrizeClasses; ++cls) at(id::notice(cls)).visible = false;
    for (int page = 2; page <= kManualPages; ++page) at(id::manualPage(page)).visible = false;
}

}  // namespace

Game::Game(Host& host, RandomSource& random, Clock& clock)
    : host_(host), random_(random), clock_(clock), controls_(id::kCount) {
    initialiseControls(controls_);
    // The window's load step starts the start-up timer.
    mutableControl(id::StartupTimer).enabled = true;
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
    const bool onManual =
        c == id::ManualPrevious || c == id::ManualNext || id::ManualPages.indexOf(c).has_value();
    if (onManual) return control(id::ManualWindow).visible;
    if (!control(id::MainWindow).enabled) return false;
    // The open statistics panel covers the whole window but the buttons that lie over it; a
    // screen reader's action must not reach what the user cannot see.
    const bool overStatistics =
        c == id::StatisticsButton || c == id::CloseStatistics || c == id::ResetStatistics;
    return !control(id::StatisticsPanel).visible || overStatistics;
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
    if (c == id::ManualButton) return openManual();
    if (c == id::SettingsButton) return openSettings();
    if (c == id::CloseSettings) return closeSettings();
    if (c == id::StatisticsButton) return openStatistics();
    if (c == id::CloseStatistics) return closeStatistics();
    if (c == id::ResetStatistics) return resetStatistics();
    if (c == id::ManualOption) return chooseManual();
    if (c == id::AutoOption) return chooseAuto();
    if (c == id::ManualPrevious) return manualPrevious();
    if (c == id::ManualNext) return manualNext();
}

void Game::toggleCheck(int box) {
    const Id c = id::check(box);
    if (!reachable(c)) return;
    setChecked(c, !control(c).checked);
}

void Game::editText(Id c, std::string_view text) {
    const bool editable = id::DrawBoxes.indexOf(c) || id::StatBoxes.indexOf(c) ||
                          id::QuotaFields.indexOf(c) || c == id::DrawWinnings ||
                          c == id::StakePerGame;
    if (editable) setText(c, text);
}

}  // namespace ks
