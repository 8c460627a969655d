#include "ui/common/game_area.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace ks::ui {

QScreen& gameScreen(const QWidget& mainWindow) {
    QScreen* screen = mainWindow.screen();
    return screen ? *screen : *QGuiApplication::primaryScreen();
}

QRect gameArea(const QWidget& mainWindow) {
    return mainWindow.isVisible() ? mainWindow.geometry() : gameBounds(mainWindow);
}

QRect gameBounds(const QWidget& mainWindow) {
    return gameScreen(mainWindow).availableGeometry();
}

namespace {

// The start of a stretch of `length` moved the least into [first, first + room): whole if it fits,
// else only its start.
int keptInside(int start, int length, int first, int room) {
    const int last = length <= room ? first + room - length : first + room - 1;
    return std::clamp(start, first, last);
}

}  // namespace

QRect keptInside(QRect box, const QRect& area) {
    box.moveLeft(keptInside(box.left(), box.width(), area.left(), area.width()));
    box.moveTop(keptInside(box.top(), box.height(), area.top(), area.height()));
    return box;
}

QSize outerSize(const QWidget& window) {
    return window.frameGeometry().size().expandedTo(window.size());
}

}  // namespace ks::ui
