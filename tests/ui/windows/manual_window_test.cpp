/*
 * Tests the manual window's paging. SetUp runs the start-up tick and the manual step of the
 * splash, then requires the manual to be on screen. The tests click its buttons and then check
 * three things: that exactly one labelled page frame of the six is visible, and whether the
 * previous and next buttons are enabled. One test pages forward to six and back to one. The other
 * leaves on page four and checks that reopening starts again at page one.
 */
#include <QFrame>
#include <QLabel>

#include "ui/windows/aux_windows_fixture.h"
#include "ui/windows/manual_pages.h"

namespace ks::testing {
namespace {

class ManualWindowTest : public AuxWindowsFixture {
  protected:
    void SetUp() override {
        run([&] {
            game.startupTick();
            game.splashManual();
        });
        ASSERT_TRUE(windows.manual().isVisible());
    }

    // The page on screen, 0 unless exactly one page is shown and it carries its own page label.
    int shownPage() {
        int shown = 0;
        for (int page = 1; page <= 6; ++page) {
            const auto* box =
                windows.manual().findChild<QFrame*>(QStringLiteral("Picture%1").arg(page));
            if (box == nullptr || !box->isVisible()) continue;
            // A second visible frame yields 0, so two pages shown at once fail the page check
            // rather than passing on the first.
            if (shown != 0) return 0;
            const QString label = QString::fromStdString(manual::pageLabel(page));
            bool labelled = false;
            for (const QLabel* l : box->findChildren<QLabel*>()) labelled |= l->text() == label;
            // A frame shown without a label holding its own page label also counts as no page.
            if (!labelled) return 0;
            shown = page;
        }
        return shown;
    }
    bool previousEnabled() { return buttonEnabled(windows.manual(), "Command2"); }
    bool nextEnabled() { return buttonEnabled(windows.manual(), "Command3"); }
};

TEST_F(ManualWindowTest, PagesForwardToSixAndBackToOne) {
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
    // n numbers each click so a failure reports it; click 6, for example, is the click on the
    // disabled next button at page 6.
    int n = 0;
    for (const Step& s : steps) {
        click(windows.manual(), s.button);
        ++n;
        EXPECT_EQ(shownPage(), s.page) << "after click " << n;
        EXPECT_EQ(previousEnabled(), s.previous) << "after click " << n;
        EXPECT_EQ(nextEnabled(), s.next) << "after click " << n;
    }
}

TEST_F(ManualWindowTest, LeavingOnPageFourReopensAtPageOne) {
    // Three clicks on next from page 1 reach page 4.
    for (int k = 0; k < 3; ++k) click(windows.manual(), "Command3");
    ASSERT_EQ(shownPage(), 4);

    click(windows.manual(), "Command1");  // "Alles klar"
    EXPECT_FALSE(windows.manual().isVisible());
    EXPECT_TRUE(mainVisible());

    run([&] { game.openManual(); });  // "Anleitung" of the main window
    EXPECT_TRUE(windows.manual().isVisible());
    EXPECT_EQ(shownPage(), 1);
    EXPECT_FALSE(previousEnabled());
    EXPECT_TRUE(nextEnabled());
}

}  // namespace
}  // namespace ks::testing
