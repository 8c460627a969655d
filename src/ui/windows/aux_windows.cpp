/*
 * Builds each extra window once, when this object is made: the splash, the quit question and the
 * manual, then one notice for each prize class. Only the manual and the notices are made transient
 * for the main window here.
 */
#include "ui/windows/aux_windows.h"

#include "ui/windows/aux_window.h"

#include "ui/windows/guide_window.h"
#include "ui/windows/notice_window.h"
#include "ui/windows/quit_window.h"
#include "ui/windows/splash_window.h"

namespace ks::ui {

AuxWindows::AuxWindows(GameView& view, QWidget& mainWindow)
    : splash_(std::make_unique<SplashWindow>(view, mainWindow)),
      quit_(std::make_unique<QuitWindow>(view, mainWindow)),
      guide_(std::make_unique<GuideWindow>(view, mainWindow)) {
    keepAbove(*guide_, mainWindow);
    // cls counts 0 to 5, three correct to six correct, and each notice gets its class.
    for (int cls = 0; cls < static_cast<int>(notices_.size()); ++cls) {
        auto& notice = notices_.at(static_cast<std::size_t>(cls));
        notice = std::make_unique<NoticeWindow>(view, cls, mainWindow);
        keepAbove(*notice, mainWindow);
    }
}

AuxWindows::~AuxWindows() = default;

}  // namespace ks::ui
