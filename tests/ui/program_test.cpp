// The program as main() assembles it: the real model, message boxes and windows.
#include <gtest/gtest.h>

#include <QApplication>
#include "ui/windows/message_dialog.h"
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "app/program.h"

namespace ks::testing {
namespace {

QWidget* topLevel(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) return w;
    ADD_FAILURE() << "no window " << name.toStdString();
    return nullptr;
}

class ProgramTest : public ::testing::Test {
  protected:
    ui::Program program;
    QWidget* main = nullptr;

    // As the user starts: the start-up timer brings up the splash window, whose "Start" leads
    // into the main window.
    void SetUp() override {
        QWidget* splash = topLevel(QStringLiteral("Form8"));
        ASSERT_NE(splash, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return splash->isVisible(); }));
        QTest::mouseClick(splash->findChild<QWidget*>(QStringLiteral("Command1")),
                          Qt::LeftButton);
        main = topLevel(QStringLiteral("Kugelsturm"));
        ASSERT_NE(main, nullptr);
        ASSERT_TRUE(main->isVisible());
    }

    void click(const QString& name) {
        auto* w = main->findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        QTest::mouseClick(w, Qt::LeftButton);
    }
    QString textOf(const QString& name) {
        return main->findChild<QWidget*>(name)->property("text").toString();
    }
};

// A message box stops the command half way; what the user sees behind it must already be the
// game's state at that moment, not the state before the click.
TEST_F(ProgramTest, WidgetsShowTheNewNumberBeforeTheWarningAppears) {
    struct Seen {
        std::string message;
        std::string secondCell;
    };
    std::vector<Seen> seen;
    // Looks at the screen while a box is open, then closes the box as the user does.
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<ui::MessageDialog*>(QApplication::activeModalWidget());
        if (!box) return;
        seen.push_back(
            {box->text().toStdString(), textOf(QStringLiteral("txtlotto(1)")).toStdString()});
        box->accept();
    });
    watcher.start();

    click(QStringLiteral("Command7"));
    click(QStringLiteral("Command7"));  // the same number again in the same tip row
    watcher.stop();

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].message, "Vorsicht !  Doppelte Zahl");
    EXPECT_EQ(seen[0].secondCell, "7");
    EXPECT_EQ(textOf(QStringLiteral("txtlotto(0)")), QStringLiteral("7"));
}

}  // namespace
}  // namespace ks::testing
