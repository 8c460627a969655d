#pragma once

#include "ui/windows/framed_dialog.h"

namespace ks::ui {

class FaceButton;
class GameView;

// Form9: the question behind the main window's "Beenden", the only way to end the program. A
// dialog, though not a modal one: the game disables the main window while it is open. Escape
// answers "Nein". It stands above its owner, the main window, and cannot be closed; if a window
// manager minimises or hides it while the game still shows it, or the owner is clicked and so
// activated, it comes back to the front with the keyboard, since the disabled main window would be
// useless without it; keys the owner gets meanwhile are the question's.
class QuitWindow final : public FramedDialog {
    Q_OBJECT

  public:
    QuitWindow(GameView& view, QWidget& owner);

    void reject() override;

  protected:
    bool wanted() const override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void seemActive();

    GameView& view_;
    QWidget& owner_;
    FaceButton* no_ = nullptr;
};

}  // namespace ks::ui
