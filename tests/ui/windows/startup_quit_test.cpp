#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>

#include "ui/windows/aux_windows_fixture.h"

namespace ks::testing {
namespace {

class SplashWindowTest : public AuxWindowsFixture {
  protected:
    // Every auxiliary window that is on screen, by name.
    QStringList shownWindows() {
        QStringList shown;
        QWidget* all[] = {&windows.splash(), &windows.quit(), &windows.guide()};
        for (QWidget* w : all) {
            if (w->isVisible()) shown << w->objectName();
        }
        for (int cls = 0; cls < 6; ++cls) {
            if (windows.notice(cls).isVisible()) shown << windows.notice(cls).objectName();
        }
        return shown;
    }
};

TEST_F(SplashWindowTest, StartLeadsFromTheSplashIntoTheMainWindow) {
    EXPECT_TRUE(shownWindows().isEmpty()) << shownWindows().join(' ').toStdString();
    EXPECT_FALSE(mainVisible());

    run([&] { game.startupTick(); });
    EXPECT_EQ(shownWindows(), QStringList{"Form8"});
    EXPECT_FALSE(mainVisible());

    click(windows.splash(), "Command1");  // "Start"
    EXPECT_TRUE(shownWindows().isEmpty()) << shownWindows().join(' ').toStdString();
    EXPECT_TRUE(mainVisible());
}

TEST_F(SplashWindowTest, ManualIsTheOtherWayIntoTheMainWindow) {
    run([&] { game.startupTick(); });
    click(windows.splash(), "Command2");  // "Anleitung"
    EXPECT_EQ(shownWindows(), QStringList{"Form1"});
    EXPECT_FALSE(mainVisible());

    click(windows.guide(), "Command1");  // "Alles klar"
    EXPECT_TRUE(shownWindows().isEmpty()) << shownWindows().join(' ').toStdString();
    EXPECT_TRUE(mainVisible());
}

class QuitWindowTest : public AuxWindowsFixture {
  protected:
    void SetUp() override {
        run([&] {
            game.startupTick();
            game.splashStart();
            game.askQuit();
        });
        ASSERT_TRUE(windows.quit().isVisible());
        ASSERT_FALSE(mainEnabled());
    }
};

// A widget that counts the keys it gets.
class KeySpy final : public QWidget {
  public:
    KeySpy(QWidget& parent, int& seen) : QWidget(&parent), seen_(seen) {
        setFocusPolicy(Qt::StrongFocus);
    }

  protected:
    void keyPressEvent(QKeyEvent*) override { ++seen_; }

  private:
    int& seen_;
};

QAbstractButton* button(QWidget& window, const char* name) {
    return window.findChild<QAbstractButton*>(QString::fromLatin1(name));
}

// The keyboard answers as the buttons do: Return and Enter press the focused one, Escape says no
// wherever the focus is.
TEST_F(QuitWindowTest, KeysAnswerTheQuestion) {
    struct Case {
        const char* focused;
        Qt::Key key;
        bool ends;
    };
    for (const Case& c :
         {Case{"Command2", Qt::Key_Return, false}, Case{"Command2", Qt::Key_Enter, false},
          Case{"Command1", Qt::Key_Escape, false}, Case{"Command1", Qt::Key_Return, true}}) {
        run([&] { game.askQuit(); });
        host.exits = 0;
        QTest::keyClick(button(windows.quit(), c.focused), c.key);
        EXPECT_EQ(host.exits, c.ends ? 1 : 0) << c.focused << " " << c.key;
        EXPECT_EQ(windows.quit().isVisible(), c.ends) << c.focused << " " << c.key;
        EXPECT_EQ(mainEnabled(), !c.ends) << c.focused << " " << c.key;
    }
}

// Where the question cannot take the keyboard back from its owner (on Wayland a program cannot
// activate its own windows; and for a moment after a click on X11), the owner's keys answer it.
TEST_F(QuitWindowTest, KeysTheOwnerGetsAnswerTheQuestion) {
    struct Case {
        const char* focused;
        Qt::Key key;
        bool ends;
    };
    owner.show();
    for (const Case& c :
         {Case{"Command2", Qt::Key_Escape, false}, Case{"Command2", Qt::Key_Return, false},
          Case{"Command1", Qt::Key_Escape, false}, Case{"Command1", Qt::Key_Return, true}}) {
        run([&] { game.askQuit(); });
        host.exits = 0;
        button(windows.quit(), c.focused)->setFocus();
        QTest::keyClick(owner.windowHandle(), c.key);
        EXPECT_EQ(host.exits, c.ends ? 1 : 0) << c.focused << " " << c.key;
        EXPECT_EQ(windows.quit().isVisible(), c.ends) << c.focused << " " << c.key;
    }
}

// Once the question is answered, the owner's keys are its own again.
TEST_F(QuitWindowTest, LeavesTheOwnersKeysAloneWhenAnswered) {
    owner.show();
    int seen = 0;
    auto* spy = new KeySpy(owner, seen);
    spy->show();
    spy->setFocus();
    click(windows.quit(), "Command2");
    QApplication::setActiveWindow(&owner);
    QTest::keyClick(owner.windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(seen, 1);
}

// "Nein" is the safe answer, so it holds the focus whenever the question opens.
TEST_F(QuitWindowTest, OpensWithTheFocusOnNoEveryTime) {
    for (int opening = 1; opening <= 3; ++opening) {
        QApplication::setActiveWindow(&windows.quit());
        EXPECT_TRUE(button(windows.quit(), "Command2")->hasFocus()) << "opening " << opening;
        button(windows.quit(), "Command1")->setFocus();  // the user tabs to "Ja" ...
        click(windows.quit(), "Command2");               // ... and answers "Nein" after all
        ASSERT_FALSE(windows.quit().isVisible());
        run([&] { game.askQuit(); });
    }
}

TEST_F(QuitWindowTest, IsADialogThatAsksItsQuestion) {
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(&windows.quit());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->role(), QAccessible::Dialog);
    EXPECT_EQ(dialog->text(QAccessible::Description), "Wollen Sie wirklich beenden ?");
    for (const char* line : {"Text1", "Text2"}) {
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(
            windows.quit().findChild<QWidget*>(QString::fromLatin1(line)));
        ASSERT_NE(text, nullptr) << line;
        EXPECT_EQ(text->role(), QAccessible::StaticText) << line;
        EXPECT_FALSE(text->text(QAccessible::Name).isEmpty()) << line;
    }
}

// Minimised or hidden by a window manager while the game still asks, the question comes back:
// the main window is disabled, and there would be no way out.
TEST_F(QuitWindowTest, ComesBackWhenTheWindowManagerMinimisesIt) {
    windows.quit().showMinimized();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return windows.quit().isVisible() && !windows.quit().isMinimized(); }, 1000));
    click(windows.quit(), "Command2");
    EXPECT_FALSE(windows.quit().isVisible());
}

TEST_F(QuitWindowTest, YesEndsTheProgram) {
    click(windows.quit(), "Command1");  // "Ja"
    EXPECT_EQ(host.exits, 1);
}

TEST_F(QuitWindowTest, NoHidesTheQuestionAndGivesBackTheMainWindow) {
    click(windows.quit(), "Command2");  // "Nein"
    EXPECT_FALSE(windows.quit().isVisible());
    EXPECT_TRUE(mainEnabled());
    EXPECT_TRUE(mainVisible());
    EXPECT_EQ(host.exits, 0);
}

}  // namespace
}  // namespace ks::testing
