#include "game/game.h"

#include <bit>

#include "engine/ledger.h"
#include "engine/number_text.h"

namespace ks {

namespace {

void initialiseControls(std::vector<ControlState>& controls) {
    const auto at = [&](Id c) -> ControlState& { return controls[c.value]; };
    for (int k = 0; k < ticket::kCells; ++k) at(id::cell(k)).text = " ";
    at(id::cell(0)).fore = ColorRole::WindowFrame;
    for (int k = 1; k <= 7; ++k) at(id::drawBox(k)).text = "$\r\n";
    for (int i = 0; i < ticket::kRows; ++i) {
        at(id::rowLabel(i)).text = std::to_string(ticket::kRows - i);
        at(id::rowLabel(i)).fore = ColorRole::WindowFrame;
        at(id::rowLabel(i)).back = ColorRole::Desktop;
    }
    for (int row = 1; row <= ticket::kRows; ++row)
        at(id::rowLine(row)).fore = ColorRole::WindowFrame;
    at(id::rowLine(ticket::kRows)).fore = ColorRole::WindowText;
    for (int c = 0; c < kPrizeClasses; ++c) {
        at(id::classLabel(c)).text = "0";
        at(id::quotaField(c)).text = ledger::kDefaultQuotas[static_cast<std::size_t>(c)];
    }
    for (int n = 1; n <= 49; ++n) at(id::statBox(n)).text = "0\r\n";
    for (int i = 1; i <= 6; ++i) at(id::check(i)).enabled = false;
    for (const Id c : {id::Label22, id::Label33, id::Label23}) at(c).text = "0";
    for (const Id c : {id::Text8, id::Text22, id::Text24, id::Text25}) at(c).text = "0\r\n";
    at(id::Text22).fore = ColorRole::Black;
    at(id::Text26).text = ledger::kDefaultStake;
    at(id::Option1).checked = true;
    for (const Id c : {id::Command50, id::Command53, id::Timer1, id::ManualPrevious})
        at(c).enabled = false;
    for (const Id c : {id::Frame1, id::Command59, id::Frame3, id::Command61, id::MainWindow,
                       id::Form1, id::Form8, id::Form9})
        at(c).visible = false;
    for (int cls = 0; cls < kPrizeClasses; ++cls) at(id::notice(cls)).visible = false;
    for (int page = 2; page <= 6; ++page) at(id::manualPage(page)).visible = false;
}

template <typename T>
std::uint64_t bitsOf(T value) {
    return std::bit_cast<std::uint64_t>(value);
}

}  // namespace

Game::Game(Host& host, RandomSource& random, Clock& clock)
    : host_(host), random_(random), clock_(clock), controls_(id::kCount) {
    initialiseControls(controls_);
    // The window's load step starts the start-up timer.
    mutableControl(id::Timer2).enabled = true;
}

// ---- Writes. Each one compares first: a write that leaves a value as it was is no change, runs
// no change handler and reaches no widget.

void Game::setText(Id c, std::string_view text) {
    ControlState& s = mutableControl(c);
    if (s.text == text) return;
    s.text.assign(text);
    s.shownKind = ControlState::Shown::Nothing;
    notify(c, Prop::Text);
    textChanged(c);
}

// A number's text, formatted only when the control does not show that very number already.
template <typename Format>
void Game::setShown(Id c, ControlState::Shown kind, std::uint64_t bits, Format format) {
    const ControlState& s = control(c);
    if (s.shownKind == kind && s.shownBits == bits) return;
    setText(c, format());
    mutableControl(c).shownKind = kind;
    mutableControl(c).shownBits = bits;
}

void Game::setWhole(Id c, std::int64_t value) {
    setShown(c, ControlState::Shown::Whole, bitsOf(value),
             [value] { return text::formatWhole(value); });
}

void Game::setAmount(Id c, Currency value) {
    setShown(c, ControlState::Shown::Amount, bitsOf(value.raw()),
             [value] { return text::formatCurrency(value); });
}

void Game::setNumber(Id c, double value) {
    setShown(c, ControlState::Shown::Number, bitsOf(value),
             [value] { return text::formatNumber(value); });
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

// The change events of the controls that have one.
void Game::textChanged(Id c) {
    const int v = c.value;
    if (v >= id::kCells && v < id::kCells + ticket::kCells) {
        cells_[static_cast<std::size_t>(v - id::kCells)] = ticket::codeOf(control(c).text);
        ticketChecks();
    } else if (v >= id::kDrawBoxes && v < id::kDrawBoxes + 7) {
        matchDrawBox(v - id::kDrawBoxes + 1);
    } else if (v >= id::kClassLabels && v < id::kClassLabels + kPrizeClasses) {
        classStopCheck(v - id::kClassLabels);
    }
}

void Game::message(std::string_view text) {
    ++messageDepth_;
    host_.showMessage(text);
    --messageDepth_;
}

// ---- User input.

bool Game::reachable(Id c) const {
    if (!control(c).enabled || !control(c).visible) return false;
    const int v = c.value;
    const bool onManual = c == id::ManualPrevious || c == id::ManualNext ||
                          (v >= id::kManualPages && v < id::kManualPages + 6);
    if (onManual) return control(id::Form1).visible;
    if (!control(id::MainWindow).enabled) return false;
    // The open statistics panel covers the whole window but the buttons that lie over it; a
    // screen reader's action must not reach what the user cannot see.
    const bool overStatistics = c == id::Command60 || c == id::Command61 || c == id::Command62;
    return !control(id::Frame3).visible || overStatistics;
}

void Game::click(Id c) {
    if (!reachable(c)) return;
    const int v = c.value;
    if (v >= id::kKeys && v < id::kKeys + 49) return pressKey(v - id::kKeys + 1);
    if (c == id::Command50) return runModeCommand(modes::Command::Start);
    if (c == id::Command51) return deleteAllNumbers();
    if (c == id::Command52) return resetBalance();
    if (c == id::Command53) return runModeCommand(modes::Command::Stop);
    if (c == id::Command54) return askQuit();
    if (c == id::Command55) return draw();
    if (c == id::Command56) return deleteLastNumber();
    if (c == id::Command57) return openManual();
    if (c == id::Command58) return openSettings();
    if (c == id::Command59) return closeSettings();
    if (c == id::Command60) return openStatistics();
    if (c == id::Command61) return closeStatistics();
    if (c == id::Command62) return resetStatistics();
    if (c == id::Option1) return chooseManual();
    if (c == id::Option2) return chooseAuto();
    if (c == id::ManualPrevious) return manualPrevious();
    if (c == id::ManualNext) return manualNext();
}

void Game::toggleCheck(int box) {
    const Id c = id::check(box);
    if (!reachable(c)) return;
    setChecked(c, !control(c).checked);
}

void Game::editText(Id c, std::string_view text) {
    const int v = c.value;
    const bool editable = (v >= id::kDrawBoxes && v < id::kDrawBoxes + 7) ||
                          (v >= id::kStatBoxes && v < id::kStatBoxes + 49) ||
                          (v >= id::kQuotaFields && v < id::kQuotaFields + kPrizeClasses) ||
                          c == id::Text8 || c == id::Text26;
    if (editable) setText(c, text);
}

}  // namespace ks
