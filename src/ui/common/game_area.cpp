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

QRect keptInside(QRect box, const QRect& area) {
    box.moveLeft(std::max(std::min(box.left(), area.right() + 1 - box.width()), area.left()));
    box.moveTop(std::max(std::min(box.top(), area.bottom() + 1 - box.height()), area.top()));
    return box;
}

QSize outerSize(const QWidget& window) {
    return window.frameGeometry().size().expandedTo(window.size());
}

}  // namespace ks::ui
