#pragma once

// What both start-up probes share: once the first window of the process has been painted and its
// picture handed to the display, print the monotonic clock in nanoseconds on stdout and quit.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "monotonic_clock.h"

namespace ks::bench {

class FirstPaintReport final : public QObject {
  public:
    explicit FirstPaintReport(QApplication& app) : QObject(&app) { app.installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            seen_ = true;
            // A window paints itself and all its widgets in one pass, which ends with the picture
            // handed to the display: the next turn of the event loop comes after both.
            QTimer::singleShot(0, this, [] {
                std::printf("%lld\n", monotonicNanoseconds());
                std::fflush(stdout);
                QApplication::exit(0);  // quit() would ask the windows, which may refuse
            });
        }
        return false;
    }

  private:
    bool seen_ = false;
};

}  // namespace ks::bench
