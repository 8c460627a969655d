#include "ui/common/window_showing.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace ks::ui {

namespace {

// Asks once more for the geometry a window was shown with when the window manager's first
// placement differs from it: i3 floats a full-screen dialog at its size but pushes it down by the
// height of a title bar it does not draw, and accepts the place when asked again.
class SecondAsk final : public QObject {
  public:
    SecondAsk(QWidget& window, const QRect& wanted)
        : QObject(&window), window_(window), wanted_(wanted) {
        setObjectName(QString::fromLatin1(kName));
        window.installEventFilter(this);
    }
    static constexpr const char* kName = "ks-second-ask";

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool placed = event->type() == QEvent::Move || event->type() == QEvent::Resize;
        if (watched == &window_ && placed && event->spontaneous()) {
            if (window_.geometry() != wanted_) window_.setGeometry(wanted_);
            deleteLater();
        }
        return false;
    }

  private:
    QWidget& window_;
    QRect wanted_;
};

}  // namespace

void showMaximised(QWidget& window, bool visible, QScreen& screen) {
    if (!visible) {
        window.hide();
        return;
    }
    if (window.isVisible()) return;
    // The window manager maximises a window on the monitor it stands on; without a window manager
    // nothing would maximise it, so it starts at the full size.
    const QRect wanted = screen.availableGeometry();
    window.setGeometry(wanted);
    delete window.findChild<QObject*>(QString::fromLatin1(SecondAsk::kName),
                                      Qt::FindDirectChildrenOnly);
    new SecondAsk(window, wanted);
    window.showMaximized();
}

}  // namespace ks::ui
