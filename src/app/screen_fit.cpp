#include "app/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "ui/common/game_area.h"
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

// What the main window draws: everything lies within the frames of its regions.
QSizeF mainWindowDrawn() {
    QRect drawn;
    for (const layout::Line& line : layout::main_window::kRegionLines)
        drawn |= layout::pixels(line);
    return QSizeF(drawn.right() + 1, drawn.bottom() + 1);
}

// The largest windows; the splash, the manual, the notices and the quit question all lie within
// what the main window draws. "Auswertung" is counted from the screen's left edge, where its
// first place is.
std::array<WindowNeed, 2> largestWindows() {
    const TwipsBox evaluation = kEvaluationWindowPlace;
    return {{
        {mainWindowDrawn(), QSizeF(0, 0)},
        {QSizeF(px(evaluation.left + evaluation.width), px(evaluation.height)),
         QSizeF(kWindowManagerFrame)},
    }};
}

// Below one device pixel to a logical one Qt 6.4 draws widgets wrongly (parts of a window stay
// blank, the rest unscaled), so the game shrinks at most to that.
constexpr double kSmallestRatio = 1.0;

double factorForAll(QSizeF available, double devicePixelRatio) {
    double factor = 1.0;
    for (const WindowNeed& window : largestWindows()) {
        const QSizeF room = available - window.frame;
        const QSizeF need = window.logical * devicePixelRatio;
        factor = std::min({factor, room.width() / need.width(), room.height() / need.height()});
    }
    return factor;
}

}  // namespace

double shrinkFactor(QSizeF availableDevicePixels, double devicePixelRatio) {
    const double smallest = std::min(1.0, kSmallestRatio / devicePixelRatio);
    return std::max(factorForAll(availableDevicePixels, devicePixelRatio), smallest);
}

QSize mainWindowNeed(double devicePixelRatio) {
    const WindowNeed main = largestWindows().front();
    return QSizeF(std::ceil(main.logical.width() * devicePixelRatio),
                  std::ceil(main.logical.height() * devicePixelRatio))
        .toSize();
}

namespace {

// Keeps the first look off the session and accessibility buses while it lasts: an application
// that appears on the accessibility bus and goes again at once confuses a screen reader.
class WithoutBuses {
  public:
    WithoutBuses() {
        for (const char* name : kBuses) {
            saved_.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                             : std::nullopt);
            qputenv(name, "disabled:");
        }
    }
    ~WithoutBuses() {
        for (std::size_t i = 0; i < kBuses.size(); ++i) {
            if (saved_[i])
                qputenv(kBuses[i], *saved_[i]);
            else
                qunsetenv(kBuses[i]);
        }
    }
    WithoutBuses(const WithoutBuses&) = delete;
    WithoutBuses& operator=(const WithoutBuses&) = delete;

  private:
    static constexpr std::array<const char*, 2> kBuses{"DBUS_SESSION_BUS_ADDRESS",
                                                       "AT_SPI_BUS_ADDRESS"};
    std::vector<std::optional<QByteArray>> saved_;
};

}  // namespace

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
        const WithoutBuses quiet;
        const QGuiApplication probe(count, arguments.data());
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen) return;
        ratio = screen->devicePixelRatio();
        const QSizeF logical = screen->availableGeometry().size();
        available =
            QSizeF(std::floor(logical.width() * ratio), std::floor(logical.height() * ratio));
        factor = std::floor(shrinkFactor(available, ratio) * 1e4) / 1e4;  // as written below
    }
    if (factor < 1.0) {
        const double userFactor = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                      ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                      : 1.0;
        qputenv("QT_SCALE_FACTOR",
                QByteArray::number((userFactor > 0 ? userFactor : 1.0) * factor, 'f', 4));
    }
    const QSize need = mainWindowNeed(ratio * factor);
    if (need.width() > available.width() || need.height() > available.height())
        std::fprintf(stderr,
                     "kugelsturm: the screen's free area (%.0f x %.0f pixels) is smaller than the "
                     "main window at its smallest (%d x %d); its right and lower parts stay out "
                     "of reach\n",
                     available.width(), available.height(), need.width(), need.height());
}

}  // namespace ks::ui
