#pragma once

#include <QWidget>

namespace ks::ui {

class GameView;

// "Kugelsturm", the working window: the draw boxes along the top, keypad, commands and mode area
// on the left, the ticket or settings panel in the middle, the balance on the right, and the
// statistics panel that covers them all. It shows the game through the view and hands every
// click and edit to it; what the controls say and whether they are shown or enabled is the game's.
// Created hidden; the game decides when it is shown.
class MainWindow final : public QWidget {
  public:
    explicit MainWindow(GameView& view);

  private:
    void addDrawBoxes();
    void addLeftColumn();
    void addBalance();
    void addPanels();
    void addTimers();

    GameView& view_;
};

}  // namespace ks::ui
