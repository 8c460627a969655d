// Where the windows open: at their places over the game's area, measured from the main window's
// own geometry (never from the screen's corner), kept inside the screen, anew each time.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "ui/common/game_area.h"
#include "ui/common/twips.h"
#include "ui/windows/aux_windows_fixture.h"
#include "ui/windows/message_dialog.h"

namespace ks::testing {
namespace {

TEST(KeptInside, MovesABoxTheLeastIntoTheArea) {
    const QRect area(100, 50, 800, 600);
    struct Case {
        QRect box;
        QPoint topLeft;
    };
    const Case cases[] = {
        {{200, 100, 300, 200}, {200, 100}},     // inside already
        {{0, 0, 300, 200}, {100, 50}},          // above and left of it
        {{750, 600, 300, 200}, {600, 450}},     // over its right and lower edges
        {{-5000, 9000, 300, 200}, {100, 450}},  // far off
        {{300, 300, 1000, 700}, {300, 300}},    // larger than the area: its top-left inside
        {{-50, 700, 1000, 700}, {100, 649}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::keptInside(c.box, area).topLeft(), c.topLeft) << c.box.x();
    EXPECT_EQ(ui::keptInside({750, 600, 300, 200}, area).size(), QSize(300, 200));
}

class PlacementTest : public AuxWindowsFixture {
  protected:
    void SetUp() override {
        owner.setGeometry(QRect(ownerPlace, QSize(600, 450)));
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
        run([&] {
            game.startupTick();
            game.splashStart();
        });
    }
    QRect screenArea() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    QPoint ownerPlace{60, 40};
};

TEST_F(PlacementTest, TheGameAreaIsTheMainWindowsOwnGeometry) {
    EXPECT_EQ(ui::gameArea(owner), owner.geometry());
    EXPECT_EQ(&ui::gameScreen(owner), QGuiApplication::primaryScreen());
    owner.hide();
    EXPECT_EQ(ui::gameArea(owner), screenArea());  // hidden: the whole available screen
}

// The quit question opens at its place from the main window's corner, every time anew: after the
// main window has moved, it opens at the new place.
TEST_F(PlacementTest, TheQuitQuestionOpensAtItsPlaceOverTheGame) {
    for (const QPoint corner : {ownerPlace, QPoint(130, 90)}) {
        owner.move(corner);
        run([&] { game.askQuit(); });
        ASSERT_TRUE(windows.quit().isVisible());
        EXPECT_EQ(windows.quit().pos(),
                  owner.geometry().topLeft() + ui::pixels({3690, 3015, 0, 0}).topLeft());
        run([&] { game.quitNo(); });
    }
}

// A notice's place lies partly beyond the screen's right edge here; it opens inside the screen.
TEST_F(PlacementTest, ANoticeOpensOverTheGameAndInsideTheScreen) {
    owner.move(screenArea().right() - 700, 40);
    run([&] {
        fillRows(1);
        drawNumbers({1, 2, 3, 4, 5, 6, 7});
    });
    const ui::NoticeWindow& notice = windows.notice(5);
    ASSERT_TRUE(notice.isVisible());
    const QRect want(owner.geometry().topLeft() + ui::pixels({8925, 1770, 0, 0}).topLeft(),
                     notice.size());
    EXPECT_EQ(notice.frameGeometry(), ui::keptInside(want, screenArea()));
    EXPECT_TRUE(screenArea().contains(notice.frameGeometry()));
    EXPECT_LT(notice.x(), want.x());
}

// Centred over the main window's own area, and inside the screen even when that area is not.
TEST_F(PlacementTest, AMessageBoxIsCentredOverTheGameAndInsideTheScreen) {
    {
        ui::MessageDialog box(QStringLiteral("Vorsicht !  Doppelte Zahl"), &owner);
        EXPECT_LE((box.frameGeometry().center() - owner.geometry().center()).manhattanLength(), 1);
    }
    owner.move(screenArea().left() - 550, 40);  // nearly all of it beyond the left edge
    ui::MessageDialog box(QStringLiteral("Vorsicht !  Doppelte Zahl"), &owner);
    EXPECT_TRUE(screenArea().contains(box.frameGeometry()));
    EXPECT_EQ(box.y() + box.height() / 2, owner.geometry().center().y());
}

}  // namespace
}  // namespace ks::testing
