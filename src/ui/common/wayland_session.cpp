/*
 * Decides from Qt's platform plugin name whether the program runs under Wayland.
 */
#include "ui/common/wayland_session.h"

#include <QGuiApplication>

namespace ks::ui {

bool onWayland() {
    // A prefix match, so any plugin name beginning with "wayland" counts.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace ks::ui
