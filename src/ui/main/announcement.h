#pragma once

#include <QString>
#include <QWidget>
#include <string_view>

#include "game/announcer.h"

namespace ks {
class Game;
}

namespace ks::ui {

class GameView;

// Where the game's announcements reach a screen reader: an invisible, always present object of
// the role notification inside the main window. Each announcement becomes its name, and the
// object tells that it is hidden and shown again, which Orca speaks wherever the focus is (it
// ignores name and text changes of objects that have no focus).
class Announcement final : public QWidget, public Announcer {
    Q_OBJECT

  public:
    Announcement(QWidget& window, GameView& view);
    ~Announcement() override;
    Announcement(const Announcement&) = delete;
    Announcement& operator=(const Announcement&) = delete;

    void announce(std::string_view text) override;

    // What was said last, as a screen reader reads it.
    QString message() const { return accessibleName(); }

  private:
    void speak();

    Game& game_;
    QString pending_;
};

}  // namespace ks::ui
