#include "ui/windows/aux_windows_fixture.h"

namespace ks::testing {
namespace {

class SplashWindowTest : public AuxWindowsFixture {
  protected:
    // Every auxiliary window that is on screen, by name.
    QStringList shownWindows() {
        QStringList shown;
        QWidget* all[] = {&windows.splash(), &windows.quit(), &windows.manual()};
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

    click(windows.manual(), "Command1");  // "Alles klar"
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
