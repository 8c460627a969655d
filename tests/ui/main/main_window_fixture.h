#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "support/game_fixture.h"
#include "ui/common/game_view.h"
#include "ui/main/main_window.h"

namespace ks::testing {

// The main window over a scripted game, shown as after the splash window's "Start".
class MainWindowFixture : public GameFixture {
  protected:
    ui::GameView view{game};
    ui::MainWindow window{view};

    void SetUp() override {
        view.run([&] { game.splashStart(); });
    }

    // The one child of the window with that name; fails the test when there is none.
    template <typename Widget = QWidget>
    Widget* child(const QString& name) {
        auto* found = window.findChild<Widget*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    void click(const QString& name) {
        if (QWidget* w = child(name)) QTest::mouseClick(w, Qt::LeftButton);
    }

    QString textOf(const QString& name) {
        return child<QObject>(name)->property("text").toString();
    }
};

}  // namespace ks::testing
