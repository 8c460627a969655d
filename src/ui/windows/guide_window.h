#pragma once

#include "ui/windows/aux_window.h"

namespace ks::ui {

class GameView;

// Form1: the six-page manual, full screen on the main window's screen, paged with
// "<< Vorherige Seite" and "Nächste Seite >>" and left with "Alles klar". A dialog of the main
// window, so that a tiling window manager lays it over the game rather than beside it.
class GuideWindow final : public AuxWindow {
  public:
    GuideWindow(GameView& view, const QWidget& mainWindow);
};

}  // namespace ks::ui
