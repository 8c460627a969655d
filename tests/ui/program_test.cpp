// The program as main() assembles it: the real model, message boxes and windows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "app/program.h"
#include "ui/windows/message_dialog.h"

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
        QTest::mouseClick(splash->findChild<QWidget*>(QStringLiteral("Command1")), Qt::LeftButton);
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

// Answers every message box with the key as soon as it is up, noting what it said.
class BoxAnswerer {
  public:
    explicit BoxAnswerer(Qt::Key key) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this, key] {
            auto* box = qobject_cast<ui::MessageDialog*>(QApplication::activeModalWidget());
            if (!box) return;
            seen.push_back(box->text().toStdString());
            QTest::keyClick(box, key);
        });
        timer_.start();
    }
    std::vector<std::string> seen;

  private:
    QTimer timer_;
};

// The program's own box: the caption whole, the text between equal margins, one "OK", centred
// over the main window; Return, Space and Escape each answer it.
TEST_F(ProgramTest, MessageBoxIsTheProgramsOwnAndAnyKeyAnswersIt) {
    for (const int key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape}) {
        std::vector<ui::MessageDialog*> boxes;
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(
                QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
            auto* box = qobject_cast<ui::MessageDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            boxes.push_back(box);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Kugelsturm"));
            EXPECT_EQ(box->text(), QStringLiteral("Sie haben noch keine Zahlen getippt !"));
            auto* text = box->findChild<QWidget*>(QStringLiteral("Text"));
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->x(), box->width() - text->x() - text->width());
            EXPECT_EQ(box->findChildren<QAbstractButton*>().size(), 1);
            EXPECT_LE(
                (box->frameGeometry().center() - main->frameGeometry().center()).manhattanLength(),
                2);
            QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(box);
            EXPECT_EQ(a11y->role(), QAccessible::AlertMessage);
            // The text once, from the label: a description as well would be spoken twice.
            EXPECT_EQ(a11y->text(QAccessible::Description), QString());
            EXPECT_EQ(QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name),
                      box->text());
            QTest::keyClick(box, static_cast<Qt::Key>(key));
        });
        click(QStringLiteral("Command55"));  // "Ziehen" on an empty ticket
        EXPECT_EQ(boxes.size(), 1u) << key;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << key;
    }
}

// A box that ends an automatic run gives the keyboard back to the main window's buttons, never
// to a text box: "Start" was pressed and is off now, so "Ziehen" takes it.
TEST_F(ProgramTest, FocusAfterAMessageStaysOnTheButtons) {
    for (int n = 1; n <= 6; ++n) click(QStringLiteral("Command%1").arg(n));
    program.view().run([&] { program.game().editText(id::quotaField(0), "zehn"); });
    click(QStringLiteral("Option2"));  // "Auto"
    QApplication::setActiveWindow(main);
    auto* start = main->findChild<QWidget*>(QStringLiteral("Command50"));
    start->setFocus();
    BoxAnswerer answerer(Qt::Key_Return);
    click(QStringLiteral("Command50"));  // "Start": the quota is no number
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !answerer.seen.empty() && !QApplication::activeModalWidget(); }));
    QApplication::processEvents();
    ASSERT_EQ(answerer.seen.size(), 1u);
    QWidget* focus = main->focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->objectName(), QStringLiteral("Command55"));  // "Ziehen", for manual play
}

// The window manager's close of the main window asks the quit question; the window stays.
TEST_F(ProgramTest, WindowManagerCloseAsksTheQuitQuestion) {
    EXPECT_FALSE(main->close());
    EXPECT_TRUE(main->isVisible());
    QWidget* question = topLevel(QStringLiteral("Form9"));
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->isVisible());
    EXPECT_FALSE(main->isEnabled());
    EXPECT_FALSE(question->close());
    EXPECT_TRUE(question->isVisible());
}

}  // namespace
}  // namespace ks::testing
