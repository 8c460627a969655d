#include "ui/main/quiet_run.h"

#include <QWidget>

#include "ui/common/accessible_text.h"
#include "ui/common/game_view.h"
#include "ui/common/reader_updates.h"
#include "ui/main/caption.h"

namespace ks::ui {

void keepQuietWhileRunning(GameView& view, QWidget& window) {
    const Game& game = view.game();
    view.bind(id::RunTimer, [&window, &game](Prop p) {
        if (p != Prop::Enabled) return;
        if (game.control(id::RunTimer).enabled) return ReaderUpdates::setQuiet(true);
        // A run ends inside a draw, whose other changes reach the widgets after this one: they
        // stay as quiet as the run's. Then the values named with their captions ("Wochen: 52"),
        // whose names changed meanwhile, tell their new names.
        QMetaObject::invokeMethod(
            &window,
            [&window, &game] {
                if (game.control(id::RunTimer).enabled || !ReaderUpdates::quiet()) return;
                ReaderUpdates::setQuiet(false);
                for (Caption* value : window.findChildren<Caption*>())
                    tellCaptionedNameChanged(*value);
            },
            Qt::QueuedConnection);
    });
}

}  // namespace ks::ui
