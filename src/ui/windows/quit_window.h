#pragma once

#include "ui/windows/aux_window.h"

namespace ks::ui {

class GameView;

// Form9: the question behind the main window's "Beenden", the only way to end the program.
class QuitWindow final : public AuxWindow {
  public:
    explicit QuitWindow(GameView& view);
};

}  // namespace ks::ui
