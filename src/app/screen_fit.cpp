#include "app/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "ui/common/twips.h"
#include "ui/main/main_window_layout.h"
#include "ui/windows/evaluation_window.h"

namespace ks::ui {

namespace {

// A window as the screen must hold it: its size in logical pixels and what the window manager
// adds around it in device pixels (title bar, border).
struct WindowNeed {
    QSizeF logical;
    QSizeF frame;
};

// Room for a title bar and border, as openbox and metacity draw them.
constexpr QSizeF kDialogFrame{8, 40};

// The largest windows; the splash, the manual, the notices and the quit question all lie within
// the main window's design area. "Auswertung" is counted from the screen's left edge, where its
// first place is.
std::array<WindowNeed, 2> largestWindows() {
    namespace main = layout::main_window;
    const TwipsBox evaluation = kEvaluationWindowPlace;
    return {{
        {QSizeF(px(main::kDesignWidth), px(main::kDesignHeight)), QSizeF(0, 0)},
        {QSizeF(px(evaluation.left + evaluation.width), px(evaluation.height)), kDialogFrame},
    }};
}

// Below this many device pixels to a logical one the smallest texts are hard to read.
constexpr double kLegibleRatio = 0.75;

}  // namespace

double shrinkFactor(QSizeF availableDevicePixels, double devicePixelRatio) {
    double factor = 1.0;
    for (const WindowNeed& window : largestWindows()) {
        const QSizeF room = availableDevicePixels - window.frame;
        const QSizeF need = window.logical * devicePixelRatio;
        factor = std::min({factor, room.width() / need.width(), room.height() / need.height()});
    }
    return std::max(factor, 0.01);
}

void fitToScreen(int argc, char** argv) {
    double factor = 1.0;
    double ratio = 1.0;
    QSizeF available;  // device pixels
    {
        // A first application object only to see the screen as Qt will: with the X resources,
        // QT_FONT_DPI, the user's scale factors and the panels' reserved strips.
        std::vector<char*> arguments(argv, argv + argc);
        arguments.push_back(nullptr);
        int count = argc;
        const QGuiApplication probe(count, arguments.data());
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen) return;
        ratio = screen->devicePixelRatio();
        const QSizeF logical = screen->availableGeometry().size();
        available =
            QSizeF(std::floor(logical.width() * ratio), std::floor(logical.height() * ratio));
        factor = std::floor(shrinkFactor(available, ratio) * 1e4) / 1e4;  // as written below
    }
    if (factor >= 1.0) return;
    const double userFactor = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                  ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                  : 1.0;
    qputenv("QT_SCALE_FACTOR",
            QByteArray::number((userFactor > 0 ? userFactor : 1.0) * factor, 'f', 4));
    if (ratio * factor < kLegibleRatio) {
        std::fprintf(stderr,
                     "kugelsturm: the screen's free area of %.0f x %.0f pixels is too small for "
                     "the game's windows; they are drawn at %.0f %% of their size and may be hard "
                     "to read\n",
                     available.width(), available.height(), ratio * factor * 100);
    }
}

}  // namespace ks::ui
