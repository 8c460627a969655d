#include "ui/common/window_showing.h"

#include <QScreen>
#include <QWidget>

namespace ks::ui {

void showMaximised(QWidget& window, bool visible) {
    if (!visible) {
        window.hide();
        return;
    }
    if (window.isVisible()) return;
    // Without a window manager nothing would maximise the window; start it at the full size.
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
}

}  // namespace ks::ui
