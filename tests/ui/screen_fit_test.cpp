// How much the game shrinks on a screen too small for it at the scale in force: every window,
// "Auswertung" with its title bar included, must fit the screen's free area; on a screen large
// enough nothing changes, and nothing is drawn at less than one device pixel to a logical one.
#include <gtest/gtest.h>

#include "app/screen_fit.h"

namespace ks::testing {
namespace {

struct Screen {
    const char* what;
    QSizeF available;  // device pixels
    double ratio;      // device pixels to a logical one
    double factor;
};

constexpr Screen kScreens[] = {
    {"1280 x 1024", {1280, 1024}, 1.0, 1.0},
    {"1024 x 768", {1024, 768}, 1.0, 1.0},
    {"2560 x 1536 at 200 %", {2560, 1536}, 2.0, 1.0},
    // "Auswertung" (728 pixels high, 40 more for its title bar) decides.
    {"1024 x 768 at 150 %", {1024, 768}, 1.5, 728.0 / 1092},
    {"1366 x 768 at 150 %", {1366, 768}, 1.5, 728.0 / 1092},
    {"1920 x 1080 at 200 %", {1920, 1080}, 2.0, 1040.0 / 1456},
    {"3840 x 2160 at 300 %", {3840, 2160}, 3.0, 2120.0 / 2184},
    // And its width (1000 pixels from the screen's edge, 8 more for its border).
    {"1280 x 1024 at 150 %", {1280, 1024}, 1.5, 1272.0 / 1500},
    // Never below one device pixel to a logical one.
    {"1024 x 768 at 150 % with a 30-pixel panel", {1024, 738}, 1.5, 1 / 1.5},
    {"800 x 600 with an 11-pixel panel", {800, 589}, 1.0, 1.0},
    {"640 x 480", {640, 480}, 1.0, 1.0},
};

TEST(ScreenFit, EveryWindowFitsTheFreeAreaDownToOnePixelAPixel) {
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.what);
        EXPECT_NEAR(ui::shrinkFactor(screen.available, screen.ratio), screen.factor, 1e-9);
    }
}

// The frames of its regions, 3 pixels wide, end at 784 and 584 pixels.
TEST(ScreenFit, TheMainWindowNeedsWhatItDraws) {
    EXPECT_EQ(ui::mainWindowNeed(1.0), QSize(786, 586));
    EXPECT_EQ(ui::mainWindowNeed(1.5), QSize(1179, 879));
}

}  // namespace
}  // namespace ks::testing
