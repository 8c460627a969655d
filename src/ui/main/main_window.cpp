#include "ui/main/main_window.h"

#include "ui/common/window_showing.h"

#include <QScreen>
#include <QTimer>

#include "ui/common/control_names.h"
#include "ui/common/game_view.h"
#include "ui/common/palette.h"
#include "ui/main/controls.h"
#include "ui/main/main_window_layout.h"
#include "ui/main/panels.h"
#include "ui/main/titled_frame.h"

namespace ks::ui {

using namespace layout::main_window;

MainWindow::MainWindow(GameView& view)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), view_(view) {
    nameAfter(*this, id::MainWindow);
    setFont(layout::qfont(layout::kDefaultFont));
    setBackground(*this, ColorRole::Desktop);

    for (const layout::Line& line : kRegionLines) addLine(*this, line);
    addDrawBoxes();
    addLeftColumn();
    addBalance();
    addPanels();
    addTimers();
    // The keyboard starts on "Ziehen" rather than in the first text box.
    findChild<QWidget*>(nameOf(id::Command55))->setFocus();

    const Game& game = view.game();
    view.bind(id::MainWindow, [this, &game](Prop p) {
        const ControlState& s = game.control(id::MainWindow);
        if (p == Prop::Visible) showMaximised(*this, s.visible);
        if (p == Prop::Enabled) setEnabled(s.enabled);
    });
}

void MainWindow::addDrawBoxes() {
    for (int k = 0; k < 7; ++k) {
        const DrawFrame& d = kDrawFrames[k];
        auto* frame = new TitledFrame(this, QString::fromUtf8(d.title), color(d.colour));
        frame->setObjectName(QString::fromLatin1(d.name));
        frame->setGeometry(
            layout::pixels(layout::Box{d.left, kDrawFrameTop, kDrawFrameWidth, kDrawFrameHeight}));
        TextBox* box = addTextBox(*frame, view_, id::drawBox(k + 1), kDrawBoxInFrame, kDrawBoxFont,
                                  Qt::AlignHCenter, true);
        box->setAccessibleName(frame->title());  // "Erste Zahl" ... "Zusatzzahl"
    }
}

void MainWindow::addLeftColumn() {
    for (int n = 1; n <= 49; ++n) {
        addButton(*this, view_, id::key(n), QString::number(n), kKeypad.at(n - 1),
                  n == 2 ? kKeyTwoFont : kKeyFont, kKeyFace);
    }
    for (const layout::Button& button : kButtons) addButton(*this, view_, button);
    for (const layout::Label& label : kModeLabels)
        addLabel(*this, label, ColorRole::ButtonText, ColorRole::Desktop);
    for (const layout::Choice& option : kOptions) addOption(*this, view_, option);
    for (const layout::Choice& check : kChecks) addCheck(*this, view_, check, kCheckFont);
}

void MainWindow::addBalance() {
    for (const layout::Label& label : kBalanceLabels)
        addLabel(*this, label, ColorRole::Cyan, ColorRole::Desktop);
    // The game writes only the values; their colours are those of the balance area.
    for (const Value& value : kValueLabels) {
        addGameLabel(*this, view_, value.id, {kValueLeft, value.top, kValueWidth, kValueHeight},
                     kValueFont, Qt::AlignRight, false, ColorRole::Cyan, ColorRole::Desktop);
    }
    for (const Amount& amount : kAmounts) {
        addTextBox(*this, view_, amount.id, {kAmountLeft, amount.top, kAmountWidth, kAmountHeight},
                   kAmountFont, Qt::AlignRight, amount.editable);
    }
}

void MainWindow::addPanels() {
    const auto addGamePanel = [this](Id id, const layout::Box& box, ColorRole back,
                                     void (*build)(QWidget&, GameView&)) {
        QWidget* panel = addPanel(*this, id, box, back);
        build(*panel, view_);
        followShownAndEnabled(view_, id, *panel);
        return panel;
    };
    addGamePanel(id::Frame2, kMiddlePanel, ColorRole::Desktop, buildTicketPanel);
    QWidget* settings =
        addGamePanel(id::Frame1, kMiddlePanel, ColorRole::LightYellow, buildSettingsPanel);
    QWidget* statistics =
        addGamePanel(id::Frame3, kStatisticsPanel, ColorRole::LightYellow, buildStatisticsPanel);

    // Stacking: settings over ticket; statistics over everything but the three buttons that
    // open, close and reset it.
    settings->raise();
    statistics->raise();
    for (const Id over : {id::Command60, id::Command62, id::Command61})
        findChild<QWidget*>(nameOf(over), Qt::FindDirectChildrenOnly)->raise();
}

QTimer* MainWindow::addTimer(Id id) {
    auto* timer = new QTimer(this);
    timer->setObjectName(nameOf(id));
    timer->setInterval(kTimerIntervalMs);
    timer->setTimerType(Qt::PreciseTimer);
    return timer;
}

void MainWindow::addTimers() {
    // "Enabled" in the game means running.
    const Game& game = view_.game();
    // Timer1 runs the automatic play, one draw per millisecond slot of the run's timetable. It
    // is restarted after every timeout with the wait the timetable asks for, so it ticks on the
    // run's clock instead of one interval after the tick before. A draw only updates the
    // widgets; the paint they ask for is a posted event, and Qt hands posted events (and input)
    // out before it lets a timer that has just fired fire again, so every draw is on screen and
    // every click handled before the next draw begins.
    QTimer* run = addTimer(id::Timer1);
    connect(run, &QTimer::timeout, this, [this, run] {
        const auto wait = pace_.onTimeout([this] { view_.run([this] { view_.game().tick(); }); });
        // A draw that ended the run has stopped the timer through the view.
        if (run->isActive()) run->start(wait);
    });
    view_.bind(id::Timer1, [this, run, &game](Prop p) {
        if (p != Prop::Enabled) return;
        if (!game.control(id::Timer1).enabled) {
            run->stop();
            run->setInterval(kTimerIntervalMs);
        } else if (!run->isActive()) {
            pace_.start();
            run->start(pace_.timerInterval());
        }
    });

    // Timer2 fires once at start-up.
    QTimer* startup = addTimer(id::Timer2);
    connect(startup, &QTimer::timeout, this,
            [this] { view_.run([this] { view_.game().startupTick(); }); });
    view_.bind(id::Timer2, [startup, &game](Prop p) {
        if (p != Prop::Enabled) return;
        if (!game.control(id::Timer2).enabled)
            startup->stop();
        else if (!startup->isActive())
            startup->start();
    });
}

}  // namespace ks::ui
