#include "ui/main/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "engine/prize_class.h"
#include "ui/common/game_area.h"
#include "ui/common/window_showing.h"

#include "ui/common/control_names.h"
#include "ui/common/game_view.h"
#include "ui/common/palette.h"
#include "ui/main/announcement.h"
#include "ui/main/controls.h"
#include "ui/main/key_commands.h"
#include "ui/main/main_window_layout.h"
#include "ui/main/panels.h"
#include "ui/main/quiet_run.h"
#include "ui/main/run_timer.h"
#include "ui/main/titled_frame.h"

namespace ks::ui {

using namespace layout::main_window;

MainWindow::MainWindow(GameView& view)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), view_(view) {
    nameAfter(*this, id::MainWindow);
    setWindowTitle(qstr(ks::accessibleName(id::MainWindow)));
    setFont(layout::qfont(layout::kDefaultFont));
    fillBackground(*this, ColorRole::Desktop);
    // The game starts on the primary screen. A window never placed stands at 0,0, which is the
    // left monitor, not necessarily the primary one; the other windows follow this one.
    setGeometry(QGuiApplication::primaryScreen()->availableGeometry());

    // Everything the statistics panel covers lies on one layer, hidden while the panel is open,
    // so that the keyboard, a screen reader's review and its events leave it alone then.
    underStatistics_ = new QWidget(this);
    for (const layout::Line& line : kRegionLines) addLine(*underStatistics_, line);
    addDrawBoxes();
    addLeftColumn();
    addBalance();
    addPanels();
    addTimers();
    orderTabChain();
    addScreenReaderSupport();
    hideWhatStatisticsCover();
    // The keyboard starts on "Ziehen" rather than in the first text box.
    control(id::DrawButton)->setFocus();
    moveFocusWithPanels();
    followEnabledAndShown();
}

QWidget* MainWindow::control(Id id) const {
    return findChild<QWidget*>(nameOf(id));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    view_.run([this] { view_.game().closeRequested(id::MainWindow); });
}

bool MainWindow::focusNextPrevChild(bool next) {
    // Qt asks for the next control also when the focused one is disabled under it. The game's
    // other changes are still on their way to the widgets then, so the keyboard finds its new
    // place once they are all applied.
    if (const QWidget* current = focusWidget(); current && !current->isEnabled()) {
        QTimer::singleShot(0, this, &MainWindow::focusAfterDisabling);
        return true;
    }
    const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    if (view_.game().control(id::StatisticsPanel).visible) {
        control(id::CloseStatistics)->setFocus(reason);
        return true;
    }
    const auto reachable = [this](const QWidget* w) {
        return w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
    };
    // The window's own focus, which it keeps while another window (a message box) is active.
    const auto at = std::find(tabChain_.begin(), tabChain_.end(), focusWidget());
    const auto count = static_cast<std::ptrdiff_t>(tabChain_.size());
    std::ptrdiff_t index = at == tabChain_.end() ? (next ? -1 : count) : at - tabChain_.begin();
    for (std::ptrdiff_t step = 0; step < count; ++step) {
        index = ((next ? index + 1 : index - 1) + count) % count;
        QWidget* candidate = tabChain_[static_cast<std::size_t>(index)];
        if (!reachable(candidate)) continue;
        candidate->setFocus(reason);
        return true;
    }
    return false;
}

// The run buttons are where the keyboard is wanted after a command changed the mode, never a text
// box: "Ziehen" in manual play, else "Start" or "Stop".
void MainWindow::focusAfterDisabling() {
    const QWidget* current = focusWidget();
    if (current && current->isEnabled() && current->isVisible()) return;
    if (view_.game().control(id::StatisticsPanel).visible || !isEnabled()) return;
    for (const Id button : {id::DrawButton, id::StartButton, id::StopButton}) {
        QWidget* w = control(button);
        if (w->isEnabled() && w->isVisible()) return w->setFocus(Qt::OtherFocusReason);
    }
    focusNextPrevChild(true);
}

// Tab follows the screen: the draw boxes along the top, then the left column from the keypad down
// to the run buttons, the middle panel, the balance on the right. Hidden and disabled controls are
// passed over. A text box is reached through its editor.
void MainWindow::orderTabChain() {
    std::vector<Id> chain;
    for (int box = 1; box <= kDrawBoxes; ++box) chain.push_back(id::drawBox(box));
    for (int n = 1; n <= kNumbers; ++n) chain.push_back(id::key(n));
    for (const Id c :
         {id::GuideButton, id::SettingsButton, id::ClearLast, id::ClearAll, id::StatisticsButton,
          id::ResetStatistics, id::ResetBalance, id::QuitButton, id::ManualOption, id::AutoOption})
        chain.push_back(c);
    for (int box = 1; box <= kPrizeClasses; ++box) chain.push_back(id::check(box));
    for (const Id c : {id::StartButton, id::DrawButton, id::StopButton, id::StakePerGame})
        chain.push_back(c);
    for (int cls = 0; cls < kPrizeClasses; ++cls) chain.push_back(id::quotaField(cls));
    for (const Id c : {id::CloseSettings, id::DrawWinnings}) chain.push_back(c);
    for (const Id c : chain) {
        QWidget* widget = control(c);
        const auto* box = qobject_cast<TextBox*>(widget);
        tabChain_.push_back(box && box->editor() ? box->editor() : widget);
    }
}

// Opening a panel takes the keyboard into it, closing it brings the keyboard back to the button
// that opened it. The moves follow the visibility of a button that every panel command switches
// together with its panel.
void MainWindow::moveFocusWithPanels() {
    struct Move {
        Id trigger;
        bool shown;
        Id focus;
    };
    static constexpr Move kMoves[] = {
        {id::CloseSettings, true, id::StakePerGame},         // settings opened
        {id::CloseSettings, false, id::SettingsButton},      // settings closed
        {id::CloseStatistics, true, id::CloseStatistics},    // statistics opened
        {id::StatisticsButton, true, id::StatisticsButton},  // statistics closed
    };
    const Game& game = view_.game();
    for (const Move& move : kMoves) {
        view_.bind(move.trigger,
                   [this, &game, move, was = game.control(move.trigger).visible](Prop p) mutable {
                       if (p != Prop::Visible) return;
                       const bool now = game.control(move.trigger).visible;
                       if (now == was) return;
                       was = now;
                       if (now == move.shown) control(move.focus)->setFocus(Qt::OtherFocusReason);
                   });
    }
}

void MainWindow::followEnabledAndShown() {
    const Game& game = view_.game();
    view_.bind(id::MainWindow, [this, &game](Prop p) {
        const ControlState& s = game.control(id::MainWindow);
        if (p == Prop::Visible) showMaximised(*this, s.visible, gameScreen(*this));
        if (p != Prop::Enabled || s.enabled == isEnabled()) return;
        // A disabled window loses its focus: keep where it was and give it back afterwards.
        if (!s.enabled) focusWhileDisabled_ = focusWidget();
        setEnabled(s.enabled);
        if (s.enabled && focusWhileDisabled_) {
            activateWindow();
            focusWhileDisabled_->setFocus(Qt::OtherFocusReason);
        }
    });
    // Leaving the manual or "Auswertung", the keyboard comes back to this window, where it was
    // before: a window manager may leave it nowhere, as openbox now and then did after a run
    // beside "Auswertung".
    for (const Id window : {id::GuideWindow, id::EvaluationWindow})
        view_.bind(window, [this, &game, window, was = false](Prop p) mutable {
            if (p != Prop::Visible) return;
            const bool shown = game.control(window).visible;
            if (was && !shown && isVisible()) {
                raise();
                activateWindow();
            }
            was = shown;
        });
}

// Spoken results, the keys that save a blind player most of the Tab presses, and quiet texts
// while a run goes.
void MainWindow::addScreenReaderSupport() {
    new Announcement(*this, view_);
    new KeyCommands(*this, view_);
    keepQuietWhileRunning(view_, *this);
}

// The statistics panel lies over everything but the buttons that open, close and reset it; they
// and the panel stand on the window itself, above the layer of everything else.
void MainWindow::hideWhatStatisticsCover() {
    for (const Id over : id::OverStatistics) {
        QWidget* button = control(over);
        const bool shown = !button->isHidden();
        button->setParent(this);
        button->setVisible(shown);
        button->raise();
    }
    const Game& game = view_.game();
    view_.bind(id::StatisticsPanel, [this, &game](Prop p) {
        if (p == Prop::Visible)
            underStatistics_->setVisible(!game.control(id::StatisticsPanel).visible);
    });
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    underStatistics_->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void MainWindow::addDrawBoxes() {
    for (int k = 0; k < 7; ++k) {
        const DrawFrame& d = kDrawFrames[k];
        auto* frame =
            new TitledFrame(underStatistics_, QString::fromUtf8(d.title), color(d.colour));
        frame->setObjectName(QString::fromLatin1(d.name));
        frame->setGeometry(
            pixels(TwipsBox{d.left, kDrawFrameTop, kDrawFrameWidth, kDrawFrameHeight}));
        TextBox* box = addTextBox(*frame, view_, id::drawBox(k + 1), kDrawBoxInFrame, kDrawBoxFont,
                                  Qt::AlignHCenter);
        // "Erste Zahl" ... "Zusatzzahl", for the box and its editor.
        box->setAccessibleName(frame->title());
        box->editor()->setAccessibleName(frame->title());
    }
}

void MainWindow::addLeftColumn() {
    for (int n = 1; n <= 49; ++n) {
        addButton(*underStatistics_, view_, id::key(n), QString::number(n), kKeypad.at(n - 1),
                  n == 2 ? kKeyTwoFont : kKeyFont, kKeyFace);
    }
    QWidget& layer = *underStatistics_;
    for (const layout::Button& button : kButtons) addButton(layer, view_, button);
    for (const layout::Label& label : kModeLabels)
        addLabel(layer, label, ColorRole::ButtonText, ColorRole::Desktop);
    for (const layout::Choice& option : kOptions) addOption(layer, view_, option);
    for (const layout::Choice& check : kChecks) addCheck(layer, view_, check, kCheckFont);
}

void MainWindow::addBalance() {
    for (const layout::Label& label : kBalanceLabels)
        addLabel(*underStatistics_, label, ColorRole::BalanceText, ColorRole::Desktop);
    // The game writes only the values; their colours are those of the balance area.
    for (const Value& value : kValueLabels) {
        addGameLabel(*underStatistics_, view_, value.id,
                     {kValueLeft, value.top, kValueWidth, kValueHeight}, kValueFont, Qt::AlignRight,
                     false, ColorRole::BalanceText, ColorRole::Desktop);
    }
    for (const Amount& amount : kAmounts) {
        addTextBox(*underStatistics_, view_, amount.id,
                   {kAmountLeft, amount.top, kAmountWidth, kAmountHeight}, kAmountFont,
                   Qt::AlignRight);
    }
    relateCaptions(*underStatistics_, kBalanceCaptions);
    for (const char* unit : kUnitLabels)
        findChild<Caption*>(QString::fromLatin1(unit))->setNamedByText(false);
}

void MainWindow::addPanels() {
    const auto addGamePanel = [this](QWidget& parent, Id id, const TwipsBox& box, ColorRole back,
                                     void (*build)(QWidget&, GameView&)) {
        QWidget* panel = addPanel(parent, id, box, back);
        build(*panel, view_);
        followShownAndEnabled(view_, id, *panel);
        return panel;
    };
    QWidget& layer = *underStatistics_;
    addGamePanel(layer, id::TicketPanel, kMiddlePanel, ColorRole::Desktop, buildTicketPanel);
    // Settings lie over the ticket.
    addGamePanel(layer, id::SettingsPanel, kMiddlePanel, ColorRole::Panel, buildSettingsPanel);
    addGamePanel(*this, id::StatisticsPanel, kStatisticsPanel, ColorRole::Panel,
                 buildStatisticsPanel);
}

void MainWindow::addTimers() {
    new RunTimer(view_, this);  // Timer1

    // Timer2 fires once at start-up; "enabled" in the game means running.
    const Game& game = view_.game();
    auto* startup = new QTimer(this);
    startup->setObjectName(nameOf(id::StartupTimer));
    startup->setInterval(kTimerIntervalMs);
    startup->setTimerType(Qt::PreciseTimer);
    connect(startup, &QTimer::timeout, this,
            [this] { view_.run([this] { view_.game().startupTick(); }); });
    view_.bind(id::StartupTimer, [startup, &game](Prop p) {
        if (p != Prop::Enabled) return;
        if (!game.control(id::StartupTimer).enabled)
            startup->stop();
        else if (!startup->isActive())
            startup->start();
    });
}

}  // namespace ks::ui
