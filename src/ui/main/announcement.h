#pragma once

#include <QWidget>
#include <string_view>

#include "game/announcer.h"

namespace ks {
class Game;
}

namespace ks::ui {

// Where the game's announcements reach a screen reader: an invisible, always present object of
// the role notification inside the main window. Each announcement becomes its name, and the
// object tells that it is hidden and shown again, which Orca speaks wherever the focus is (it
// ignores name and text changes of objects that have no focus).
class Announcement final : public QWidget, public Announcer {
    Q_OBJECT

  public:
    Announcement(QWidget& window, Game& game);
    ~Announcement() override;
    Announcement(const Announcement&) = delete;
    Announcement& operator=(const Announcement&) = delete;

    void announce(std::string_view text) override;

  private:
    Game& game_;
};

}  // namespace ks::ui
