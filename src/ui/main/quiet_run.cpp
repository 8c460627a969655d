#include "ui/main/quiet_run.h"

#include <QWidget>

#include "ui/common/accessible_text.h"
#include "ui/common/game_view.h"

namespace ks::ui {

void keepQuietWhileRunning(GameView& view, QWidget& window) {
    const Game& game = view.game();
    view.bind(id::RunTimer, [&window, &game](Prop p) {
        if (p == Prop::Enabled) setTextChangesQuiet(window, game.control(id::RunTimer).enabled);
    });
}

}  // namespace ks::ui
