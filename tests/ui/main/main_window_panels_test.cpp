#include <QAccessible>
#include <QApplication>
#include <array>

#include "main_window_fixture.h"
#include "ui/common/twips.h"

namespace ks::testing {
namespace {

using MainWindowPanels = MainWindowFixture;

const std::array<const char*, 7> kSwitched{"Frame2",    "Frame1",    "Command59", "Frame3",
                                           "Command61", "Command60", "Command62"};

struct Step {
    const char* click;  // nullptr: the state at start
    std::array<bool, 7> shown;
};

TEST_F(MainWindowPanels, PanelsAndTheirButtonsFollowTheCommands) {
    const Step steps[] = {
        {nullptr, {true, false, false, false, false, true, true}},
        {"Command58", {false, true, true, false, false, true, true}},   // settings open
        {"Command60", {false, true, true, true, true, false, false}},   // statistics over them
        {"Command61", {false, true, true, false, false, true, true}},   // settings again
        {"Command59", {true, false, false, false, false, true, true}},  // back to the ticket
    };
    for (const Step& step : steps) {
        if (step.click) click(step.click);
        const std::string after = step.click ? step.click : "start";
        for (std::size_t i = 0; i < kSwitched.size(); ++i) {
            QWidget* w = child(kSwitched[i]);
            ASSERT_NE(w, nullptr);
            // Shown as the game has it; what the statistics panel covers is hidden with its layer.
            EXPECT_EQ(!w->isHidden(), step.shown[i]) << kSwitched[i] << " after " << after;
        }
    }
}

TEST_F(MainWindowPanels, StatisticsPanelCoversAllButItsButtons) {
    const auto topmostAt = [&](int left, int top) {
        return window.childAt(ui::px(left) + 2, ui::px(top) + 2);
    };
    QWidget* statistics = child("Frame3");
    click("Command58");
    click("Command60");
    // "Einstellungen" and the settings panel lie under it now, "Alles klar" over it.
    EXPECT_TRUE(statistics->isAncestorOf(topmostAt(2040, 4920)));
    EXPECT_TRUE(statistics->isAncestorOf(topmostAt(4200, 2000)));
    EXPECT_EQ(topmostAt(4920, 7560), child("Command61"));
    click("Command61");
    // "Ziehungsstatistik" and "Statistik löschen" lie over the closed panel's place as well.
    click("Command58");
    EXPECT_EQ(topmostAt(360, 5880), child("Command60"));
    EXPECT_EQ(topmostAt(2040, 5880), child("Command62"));
}

// A screen reader reads the window as the eye sees it: under the open statistics panel the covered
// controls are hidden, the panel and the buttons over it are not; the keyboard stays over it.
TEST_F(MainWindowPanels, WhatTheStatisticsPanelCoversIsHiddenWhileItIsOpen) {
    const auto shown = [&](const char* name) {
        const QAccessibleInterface* face = QAccessible::queryAccessibleInterface(child(name));
        return !face->state().invisible && child(name)->isVisible();
    };
    window.show();
    click("Command60");
    for (const char* covered : {"Command7", "Frame2", "Frame16", "Text24", "Label26", "Command55"})
        EXPECT_FALSE(shown(covered)) << covered;
    for (const char* over : {"Frame3", "Command61"}) EXPECT_TRUE(shown(over)) << over;
    for (int tab = 0; tab < 3; ++tab) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window,
                        Qt::Key_Tab);
        EXPECT_EQ(window.focusWidget(), child("Command61"));
    }
    click("Command61");
    for (const char* name : {"Command7", "Frame2", "Text24", "Command60", "Command62"})
        EXPECT_TRUE(shown(name)) << name;
}

}  // namespace
}  // namespace ks::testing
