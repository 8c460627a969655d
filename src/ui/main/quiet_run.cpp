#include "ui/main/quiet_run.h"

#include <QWidget>

#include "ui/common/accessible_text.h"
#include "ui/common/game_view.h"
#include "ui/main/caption.h"

namespace ks::ui {

void keepQuietWhileRunning(GameView& view, QWidget& window) {
    const Game& game = view.game();
    view.bind(id::RunTimer, [&window, &game](Prop p) {
        if (p != Prop::Enabled) return;
        const bool running = game.control(id::RunTimer).enabled;
        if (running == textChangesQuiet(window)) return;
        setTextChangesQuiet(window, running);
        // The values named with their captions ("Wochen: 52") changed their names meanwhile.
        if (!running) {
            for (Caption* value : window.findChildren<Caption*>()) tellCaptionedNameChanged(*value);
        }
    });
}

}  // namespace ks::ui
