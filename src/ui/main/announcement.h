#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <string_view>

#include "game/announcer.h"

namespace ks {
class Game;
}

namespace ks::ui {

class GameView;

// Where the game's announcements reach a screen reader: invisible objects of the role
// notification in a corner of the main window. Orca speaks a notification when it is shown
// (wherever the focus is; it ignores name and text changes of objects that have no focus), and
// reads its name only when it comes to the event, on a busy machine a second or more later. So
// each announcement takes the next of a few notifications in turn, whose name stays until its
// turn comes round again, and the one before is hidden.
class Announcement final : public QWidget, public Announcer {
    Q_OBJECT

  public:
    Announcement(QWidget& window, GameView& view);
    ~Announcement() override;
    Announcement(const Announcement&) = delete;
    Announcement& operator=(const Announcement&) = delete;

    void announce(std::string_view text) override;

  private:
    static constexpr int kTurns = 4;
    void speak();

    Game& game_;
    QString pending_;
    std::array<QWidget*, kTurns> notifications_{};
    int last_ = -1;
};

}  // namespace ks::ui
