#pragma once

#include <QApplication>
#include <memory>

#include "engine/xoshiro_random.h"
#include "game/game.h"
#include "ui/common/game_view.h"
#include "ui/windows/qt_host.h"

namespace ks::ui {

class MainWindow;
class AuxWindows;
class EvaluationWindow;

// The composition root: it alone knows the model, the main window and the other windows.

// Sets up the application object the way every window of the program expects it.
void prepareApplication(QApplication& app);

// The whole program: the model with its generator, clock and message boxes, the main window and
// the other windows, wired through one GameView.
class Program {
  public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Game& game() { return game_; }
    GameView& view() { return view_; }
    MainWindow& mainWindow() { return *main_; }

  private:
    XoshiroRandom random_;
    SystemClock clock_;
    QtHost host_;
    Game game_;
    GameView view_;
    std::unique_ptr<MainWindow> main_;
    std::unique_ptr<AuxWindows> aux_;
    std::unique_ptr<EvaluationWindow> evaluation_;
};

}  // namespace ks::ui
