#pragma once

#include <functional>
#include <vector>

#include "game/game.h"

namespace ks::ui {

// The one path from the model to the widgets. The model reports each real change; the view
// collects them and, when the command that caused them has returned (or before a message box
// appears), hands each changed property once to the widgets bound to that control.
class GameView final : public ChangeListener {
public:
    using Sync = std::function<void(Prop)>;

    explicit GameView(Game& game);
    ~GameView() override;
    GameView(const GameView&) = delete;
    GameView& operator=(const GameView&) = delete;

    Game& game() { return game_; }

    // The widget's sync function is called with the property that changed; it reads the new value
    // from the model. bind() calls it once for every property so the widget starts in step.
    void bind(Id control, Sync sync);

    // Runs a command of the model, then brings the widgets up to date.
    template <typename Command>
    void run(Command&& command) {
        command();
        flush();
    }
    void flush();

    void changed(Id control, Prop property) override;

private:
    Game& game_;
    std::vector<std::vector<Sync>> syncs_;  // by control id
    std::vector<std::pair<Id, Prop>> pending_;
    std::vector<unsigned char> pendingMask_;  // by control id, one bit per Prop
    bool flushing_ = false;
};

}  // namespace ks::ui
