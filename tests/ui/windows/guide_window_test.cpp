/*
 * Drives the guide window through the auxiliary-window fixture. SetUp opens the guide from the
 * splash screen, and shownPage works out the visible page from the six page frames and their page
 * labels. The tests click the paging buttons with the mouse and check the page and both buttons'
 * states after each click. They also check that leaving the guide and opening it again from the
 * main window starts at page 1.
 */
#include <QFrame>
#include <QLabel>

#include "ui/windows/aux_windows_fixture.h"
#include "ui/windows/guide_pages.h"

namespace ks::testing {
namespace {

class GuideWindowTest : public AuxWindowsFixture {
  protected:
    void SetUp() override {
        run([&] {
            game.startupTick();
            game.splashGuide();
        });
        // Every test starts from a visible guide; otherwise the test stops here.
        ASSERT_TRUE(windows.guide().isVisible());
    }

    // The page on screen, 0 unless exactly one page is shown and it carries its own page label.
    int shownPage() {
        int shown = 0;
        for (int page = 1; page <= 6; ++page) {
            const auto* box =
                windows.guide().findChild<QFrame*>(QStringLiteral("Picture%1").arg(page));
            if (box == nullptr || !box->isVisible()) continue;
            // A second visible frame makes the answer 0, so two pages at once can never pass as
            // one.
            if (shown != 0) return 0;
            const QString label = QString::fromStdString(guide::pageLabel(page));
            bool labelled = false;
            // Any label anywhere inside the frame counts if its text equals "Seite n / 6" for that
            // frame's page.
            for (const QLabel* l : box->findChildren<QLabel*>()) labelled |= l->text() == label;
            if (!labelled) return 0;
            shown = page;
        }
        return shown;
    }
    bool previousEnabled() { return buttonEnabled(windows.guide(), "Command2"); }
    bool nextEnabled() { return buttonEnabled(windows.guide(), "Command3"); }
};

TEST_F(GuideWindowTest, PagesForwardToSixAndBackToOne) {
    EXPECT_EQ(shownPage(), 1);
    EXPECT_FALSE(previousEnabled());
    EXPECT_TRUE(nextEnabled());

    struct Step {
        const char* button;  // Command3 "Nächste Seite >>", Command2 "<< Vorherige Seite"
        int page;
        bool previous, next;
    };
    // A click on a disabled button must change nothing.
    const Step steps[] = {
        {"Command3", 2, true, true}, {"Command3", 3, true, true},  {"Command3", 4, true, true},
        {"Command3", 5, true, true}, {"Command3", 6, true, false}, {"Command3", 6, true, false},
        {"Command2", 5, true, true}, {"Command2", 4, true, true},  {"Command2", 3, true, true},
        {"Command2", 2, true, true}, {"Command2", 1, false, true}, {"Command2", 1, false, true},
    };
    // n numbers the clicks from 1 for the failure messages.
    int n = 0;
    for (const Step& s : steps) {
        click(windows.guide(), s.button);
        ++n;
        EXPECT_EQ(shownPage(), s.page) << "after click " << n;
        EXPECT_EQ(previousEnabled(), s.previous) << "after click " << n;
        EXPECT_EQ(nextEnabled(), s.next) << "after click " << n;
    }
}

TEST_F(GuideWindowTest, LeavingOnPageFourReopensAtPageOne) {
    // Three clicks on "Nächste Seite >>" take page 1 to page 4.
    for (int k = 0; k < 3; ++k) click(windows.guide(), "Command3");
    ASSERT_EQ(shownPage(), 4);

    click(windows.guide(), "Command1");  // "Alles klar"
    EXPECT_FALSE(windows.guide().isVisible());
    EXPECT_TRUE(mainVisible());

    // The reopen goes through the game, as the main window's button would.
    run([&] { game.openGuide(); });  // "Anleitung" of the main window
    EXPECT_TRUE(windows.guide().isVisible());
    EXPECT_EQ(shownPage(), 1);
    EXPECT_FALSE(previousEnabled());
    EXPECT_TRUE(nextEnabled());
}

}  // namespace
}  // namespace ks::testing
