#pragma once

#include <QAbstractButton>
#include <QTest>
#include <QWidget>

#include "support/game_fixture.h"
#include "ui/common/game_view.h"
#include "ui/windows/aux_windows.h"
#include "ui/windows/guide_window.h"
#include "ui/windows/notice_window.h"
#include "ui/windows/quit_window.h"
#include "ui/windows/splash_window.h"

namespace ks::testing {

// The game with its auxiliary windows; the main window is watched through the model only and
// stands in as a plain window that owns the quit question and the notices.
class AuxWindowsFixture : public GameFixture {
  protected:
    ui::GameView view{game};
    QWidget owner;
    ui::AuxWindows windows{view, owner};

    // Clicks the named button of the window with the mouse, as the user does.
    void click(QWidget& window, const char* button) {
        auto* b = window.findChild<QAbstractButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    bool buttonEnabled(QWidget& window, const char* button) {
        const auto* b = window.findChild<QAbstractButton*>(QString::fromLatin1(button));
        return b != nullptr && b->isEnabled();
    }
    template <typename Command>
    void run(Command command) {
        view.run(command);
    }
    bool mainVisible() const { return game.control(id::MainWindow).visible; }
    bool mainEnabled() const { return game.control(id::MainWindow).enabled; }
};

}  // namespace ks::testing
