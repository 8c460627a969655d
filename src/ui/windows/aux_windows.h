#pragma once

#include <array>
#include <memory>

class QWidget;

namespace ks::ui {

class GameView;
class GuideWindow;
class NoticeWindow;
class QuitWindow;
class SplashWindow;

// Owns every window besides the main window: splash (Form8), quit question (Form9), manual
// (Form1) and the six win notices (Form2..Form7). Each is a top-level window of its own whose
// visibility follows the game, placed on the main window's screen each time it opens; the quit
// question, the manual and the notices belong to the main window, which window managers then keep
// below them.
class AuxWindows {
  public:
    AuxWindows(GameView& view, QWidget& mainWindow);
    ~AuxWindows();
    AuxWindows(const AuxWindows&) = delete;
    AuxWindows& operator=(const AuxWindows&) = delete;

    SplashWindow& splash() { return *splash_; }
    QuitWindow& quit() { return *quit_; }
    GuideWindow& guide() { return *guide_; }
    // 0 = three correct .. 5 = six correct.
    NoticeWindow& notice(int prizeClass) {
        return *notices_.at(static_cast<std::size_t>(prizeClass));
    }

  private:
    std::unique_ptr<SplashWindow> splash_;
    std::unique_ptr<QuitWindow> quit_;
    std::unique_ptr<GuideWindow> guide_;
    std::array<std::unique_ptr<NoticeWindow>, 6> notices_;
};

}  // namespace ks::ui
