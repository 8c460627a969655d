#pragma once

#include "ui/windows/aux_window.h"

namespace ks::ui {

class GameView;

// Form8: the full-screen welcome shown once at start-up; leads into the program directly
// ("Start") or through the manual ("Anleitung").
class SplashWindow final : public AuxWindow {
  public:
    SplashWindow(GameView& view, const QWidget& mainWindow);
};

}  // namespace ks::ui
