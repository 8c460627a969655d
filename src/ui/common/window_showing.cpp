#include "ui/common/window_showing.h"

#include <QScreen>
#include <QWidget>

namespace ks::ui {

void showMaximised(QWidget& window, bool visible, QScreen& screen) {
    if (!visible) {
        window.hide();
        return;
    }
    if (window.isVisible()) return;
    // The window manager maximises a window on the monitor it stands on; without a window manager
    // nothing would maximise it, so it starts at the full size.
    window.setGeometry(screen.availableGeometry());
    window.showMaximized();
}

}  // namespace ks::ui
