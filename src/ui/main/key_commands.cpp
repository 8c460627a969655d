#include "ui/main/key_commands.h"

#include <QAbstractButton>
#include <QApplication>
#include <QShortcut>
#include <QWidget>

#include <array>
#include <utility>

#include "engine/sizes.h"
#include "ui/common/control_names.h"
#include "ui/common/game_view.h"

namespace ks::ui {

namespace {

// A number has at most two digits.
constexpr int kMaxDigits = 2;

// The buttons that have a key of their own.
const std::array<std::pair<Id, QKeySequence>, 9> kButtonKeys{{
    {id::GuideButton, QKeySequence(Qt::Key_F1)},
    {id::SettingsButton, QKeySequence(Qt::Key_F3)},
    {id::StatisticsButton, QKeySequence(Qt::Key_F4)},
    {id::StartButton, QKeySequence(Qt::Key_F5)},
    {id::StopButton, QKeySequence(Qt::Key_F6)},
    {id::ManualOption, QKeySequence(Qt::Key_F7)},
    {id::AutoOption, QKeySequence(Qt::Key_F8)},
    {id::DrawButton, QKeySequence(Qt::Key_Z)},
    {id::QuitButton, QKeySequence(Qt::CTRL | Qt::Key_Q)},
}};

QShortcut* shortcut(QWidget& window, const QKeySequence& keys) {
    auto* made = new QShortcut(keys, &window);
    made->setContext(Qt::WindowShortcut);
    made->setAutoRepeat(false);
    return made;
}

}  // namespace

KeyCommands::KeyCommands(QWidget& window, GameView& view) : QObject(&window), view_(view) {
    // A text box takes the digits and Return itself: its editor claims them before a shortcut.
    for (int digit = 0; digit <= 9; ++digit) {
        connect(shortcut(window, QKeySequence(Qt::Key_0 + digit)), &QShortcut::activated, this,
                [this, digit] { typeDigit(digit); });
    }
    return_ = shortcut(window, QKeySequence(Qt::Key_Return));
    enter_ = shortcut(window, QKeySequence(Qt::Key_Enter));
    for (QShortcut* confirm : {return_, enter_}) {
        confirm->setEnabled(false);  // Return presses the focused button unless a number waits
        connect(confirm, &QShortcut::activated, this, &KeyCommands::pressTypedNumber);
    }
    // The keys of buttons belong to the buttons: a screen reader says them with the button, and
    // a key acts as a click only while its button is enabled and shown.
    for (const auto& [button, keys] : kButtonKeys) {
        if (auto* pressed = window.findChild<QAbstractButton*>(nameOf(button)))
            pressed->setShortcut(keys);
    }
    // A number typed belongs to the place it was typed at.
    connect(qApp, &QApplication::focusChanged, this, [this] { forgetTypedNumber(); });
}

void KeyCommands::typeDigit(int digit) {
    if (typed_.size() == kMaxDigits) typed_.clear();  // a third digit begins a new number
    typed_ += QChar(u'0' + digit);
    return_->setEnabled(true);
    enter_->setEnabled(true);
}

void KeyCommands::pressTypedNumber() {
    const int number = typed_.toInt();
    forgetTypedNumber();
    if (number < 1 || number > kNumbers) return;
    view_.run([&] { view_.game().click(id::key(number)); });
}

void KeyCommands::forgetTypedNumber() {
    typed_.clear();
    return_->setEnabled(false);
    enter_->setEnabled(false);
}

}  // namespace ks::ui
