// How much the game shrinks on a small screen: every window, "Auswertung" with its title bar
// included, must fit the screen's free area; on a screen large enough nothing changes.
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
    {"1024 x 768 with a 30-pixel panel", {1024, 738}, 1.0, 698.0 / 728},
    {"800 x 600 with an 11-pixel panel", {800, 589}, 1.0, 549.0 / 728},
    {"640 x 480", {640, 480}, 1.0, 440.0 / 728},
    // Wide and low, and narrow and high: each side on its own.
    {"1920 x 600", {1920, 600}, 1.0, 560.0 / 728},
    {"800 x 1200", {800, 1200}, 1.0, 792.0 / 1000},
};

TEST(ScreenFit, EveryWindowFitsTheFreeArea) {
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.what);
        EXPECT_NEAR(ui::shrinkFactor(screen.available, screen.ratio), screen.factor, 1e-9);
    }
}

}  // namespace
}  // namespace ks::testing
