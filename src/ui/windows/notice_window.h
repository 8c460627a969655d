#pragma once

#include "ui/windows/aux_window.h"

namespace ks::ui {

class GameView;

// Form2..Form7: the small picture window announcing the best prize class of the last draw
// (0 = three correct .. 5 = six correct). Only the draw shows and hides it; it takes no focus
// and leaves every other window usable. To a screen reader it is an alert that names the win.
class NoticeWindow final : public AuxWindow {
    Q_OBJECT

  public:
    NoticeWindow(GameView& view, int prizeClass, const QWidget& mainWindow);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

}  // namespace ks::ui
