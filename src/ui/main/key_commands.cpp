#include "ui/main/key_commands.h"

#include <QApplication>
#include <QShortcut>
#include <QWidget>

#include "engine/sizes.h"
#include "ui/common/game_view.h"

namespace ks::ui {

namespace {

// A number has at most two digits.
constexpr int kMaxDigits = 2;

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
    const auto click = [this](Id button) {
        forgetTypedNumber();
        view_.run([&] { view_.game().click(button); });
    };
    connect(shortcut(window, QKeySequence(Qt::Key_F1)), &QShortcut::activated, this,
            [click] { click(id::GuideButton); });
    connect(shortcut(window, QKeySequence(Qt::CTRL | Qt::Key_Q)), &QShortcut::activated, this,
            [click] { click(id::QuitButton); });
    connect(shortcut(window, QKeySequence(Qt::Key_Z)), &QShortcut::activated, this,
            [click] { click(id::DrawButton); });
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
