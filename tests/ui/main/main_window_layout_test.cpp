/*
 * Checks that the main window builds each control the game keeps, and each fixed label or frame,
 * exactly once under its object name, and that both timers tick every millisecond. It also checks
 * that chosen controls sit at their twips places within their nearest named container, converted
 * to pixels by ui::pixels, and that two row lines cover their row three pixels thick.
 */
#include <QTimer>
#include <string>
#include <vector>

#include "game/control_table.h"
#include "main_window_fixture.h"
#include "ui/common/twips.h"

namespace ks::testing {
namespace {

using MainWindowLayout = MainWindowFixture;

// Every control of the window the game keeps, by its id.
std::vector<QString> gameControlNames() {
    // Each block follows the index range its id function takes: from zero for cell, rowLabel,
    // classLabel and quotaField, from one for the others.
    std::vector<Id> ids;
    for (int k = 0; k < 72; ++k) ids.push_back(id::cell(k));
    for (int n = 1; n <= 49; ++n) ids.push_back(id::key(n));
    for (int n = 1; n <= 49; ++n) ids.push_back(id::statBox(n));
    for (int k = 1; k <= 7; ++k) ids.push_back(id::drawBox(k));
    for (int i = 0; i < 12; ++i) ids.push_back(id::rowLabel(i));
    for (int r = 1; r <= 12; ++r) ids.push_back(id::rowLine(r));
    for (int c = 0; c < 6; ++c) ids.push_back(id::classLabel(c));
    for (int c = 0; c < 6; ++c) ids.push_back(id::quotaField(c));
    for (int i = 1; i <= 6; ++i) ids.push_back(id::check(i));
    // Every numeric id from id::Weeks to id::StartupTimer inclusive is added, whether or not a
    // named constant stands for it.
    for (int v = id::Weeks.value; v <= id::StartupTimer.value; ++v)
        ids.push_back(Id{static_cast<std::uint16_t>(v)});
    std::vector<QString> names;
    // objectName gives the Qt object name the window uses for that id, so the list can be looked
    // up with findChildren.
    for (const Id c : ids) names.push_back(QString::fromStdString(objectName(c)));
    return names;
}

// Labels and frames that only show a fixed text or colour.
const char* const kStaticNames[] = {
    "Frame12", "Frame13", "Frame14", "Frame15", "Frame16", "Frame17",   "Frame18", "Label32",
    "Label48", "Label40", "Label9",  "Label31", "Label1",  "Label2(0)", "Label3",  "Label4",
    "Label5",  "Label6",  "Label7",  "Label30", "Label17", "Label16",   "Label8",  "Label19",
    "Label34", "Label36", "Label35", "Label20", "Label47", "Label38",   "Label39", "Label41",
    "Label42", "Label44", "Label45", "Label46", "Label37", "Label18",   "Label21", "Label10",
    "Label11", "Label12", "Label13", "Label14", "Label15"};

TEST_F(MainWindowLayout, EveryControlExistsOnceUnderItsName) {
    EXPECT_EQ(window.objectName(), "Kugelsturm");
    std::vector<QString> names = gameControlNames();
    for (const char* name : kStaticNames) names.push_back(QString::fromUtf8(name));
    // Zero matches means the control is missing; two or more means a duplicate name, which would
    // make the fixture's child() lookups ambiguous.
    for (const QString& name : names)
        EXPECT_EQ(window.findChildren<QObject*>(name).size(), 1) << name.toStdString();

    for (const char* timer : {"Timer1", "Timer2"}) {
        auto* t = window.findChild<QTimer*>(timer);
        ASSERT_NE(t, nullptr) << timer;
        // Both timers must keep a one-millisecond interval.
        EXPECT_EQ(t->interval(), 1);
    }
}

struct Placed {
    const char* name;
    const char* parent;
    // Converted to pixels with ui::pixels before comparing.
    int left, top, width, height;  // twips, relative to the parent
};

TEST_F(MainWindowLayout, ControlsLieAtTheirTwipsPlaces) {
    const Placed table[] = {
        {"txtlotto(7)", "Frame2", 1320, 600, 615, 420},
        {"txtlotto(71)", "Frame2", 4200, 6600, 615, 420},
        {"Label43(11)", "Frame2", 120, 0, 375, 495},
        {"Label43(0)", "Frame2", 120, 6600, 375, 375},
        {"Command17", "Kugelsturm", 1320, 2520, 375, 375},
        {"Command49", "Kugelsturm", 3240, 4440, 375, 375},
        {"Frame16", "Kugelsturm", 6480, 240, 1215, 975},
        {"Text5", "Frame16", 120, 240, 975, 615},
        {"Label26", "Kugelsturm", 9120, 4200, 615, 255},
        {"Label5", "Kugelsturm", 9840, 4560, 1335, 255},
        {"Text24", "Kugelsturm", 9120, 7440, 1815, 375},
        {"Label36", "Kugelsturm", 11040, 7440, 495, 375},
        {"Text41", "Frame3", 2400, 3960, 975, 495},  // number 23
        {"Text18", "Frame1", 600, 3960, 1215, 315},
        {"Command59", "Frame1", 1320, 5880, 2175, 495},
        {"Frame2", "Kugelsturm", 3840, 1440, 4935, 7215},
        {"Frame1", "Kugelsturm", 3840, 1440, 4935, 7215},
        {"Frame3", "Kugelsturm", 240, 240, 11535, 8535},
        {"Command61", "Kugelsturm", 4920, 7560, 2175, 495},
        {"Check5", "Kugelsturm", 2400, 7560, 735, 255},
        {"Option2", "Kugelsturm", 480, 7560, 855, 195},
    };
    // Frame1 and Frame2 share one rectangle, and Frame3 lies at 240, 240 in the window, so
    // overlapping panels are checked by place, not by what is shown.
    for (const Placed& p : table) {
        QWidget* w = child(p.name);
        ASSERT_NE(w, nullptr);
        // The place within the named container, whatever unnamed layer lies between.
        const QWidget* container = w->parentWidget();
        while (container && container->objectName().isEmpty())
            container = container->parentWidget();
        ASSERT_NE(container, nullptr) << p.name;
        EXPECT_EQ(container->objectName(), p.parent) << p.name;
        // mapTo gives the widget's top-left in the container's coordinates, so a widget inside an
        // unnamed layer is still measured from the named container.
        EXPECT_EQ(QRect(w->mapTo(container, QPoint()), w->size()),
                  ui::pixels({p.left, p.top, p.width, p.height}))
            << p.name;
    }
}

// Each line is looked up by name and must be a direct child of Frame2, not of an unnamed layer.
TEST_F(MainWindowLayout, RowLinesCoverTheirLineThreePixelsThick) {
    using ui::px;
    // Tip row 7 has Line16(0), tip row 12 Line15; both run from x 120 to 4800 under their row.
    for (const auto& [name, y] : {std::pair{"Line16(0)", 4080}, std::pair{"Line15", 7080}}) {
        QWidget* line = child(name);
        ASSERT_NE(line, nullptr);
        const QRect r = line->geometry();
        EXPECT_EQ(line->parentWidget()->objectName(), "Frame2");
        EXPECT_EQ(r.height(), 3) << name;
        // Both end points of the row's y, at x 120 and x 4800 in twips, must lie inside the
        // rectangle, so the line spans the whole row.
        EXPECT_TRUE(r.contains(px(120), px(y)) && r.contains(px(4800), px(y))) << name;
        // The width may exceed the span by at most three pixels, so the line can overhang each end
        // slightly but cannot run further across the frame.
        EXPECT_LE(r.width(), px(4800) - px(120) + 3) << name;
    }
}

}  // namespace
}  // namespace ks::testing
