#pragma once

#include "ui/windows/aux_window.h"

namespace ks::ui {

class GameView;

// Form1: the six-page manual, full screen, paged with "<< Vorherige Seite" and
// "Nächste Seite >>" and left with "Alles klar".
class GuideWindow final : public AuxWindow {
  public:
    explicit GuideWindow(GameView& view);
};

}  // namespace ks::ui
