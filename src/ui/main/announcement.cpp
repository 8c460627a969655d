#include "ui/main/announcement.h"

#include <QAccessible>
#include <QTimer>
#include <chrono>

#include "ui/common/game_view.h"

namespace ks::ui {

namespace {
using namespace std::chrono_literals;
// An automatic run shows and hides the win notices hundreds of times, and Orca ignores what
// arrives while more than 100 events wait; it has worked off its queue well within this time.
constexpr auto kAfterRun = 1s;
// An announcement this soon after a run ended is the run's end.
constexpr auto kRunJustEnded = 200ms;
}  // namespace

Announcement::Announcement(QWidget& window, GameView& view) : QWidget(&window), game_(view.game()) {
    setObjectName(QStringLiteral("Announcement"));
    // A pixel in the corner that paints nothing and takes neither clicks nor the focus.
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();  // until the first announcement: showing with the window, it would be spoken empty
    game_.setAnnouncer(this);
    view.bind(id::RunTimer, [this, running = false](Prop p) mutable {
        if (p != Prop::Enabled || running == game_.control(id::RunTimer).enabled) return;
        running = !running;
        if (!running) sinceRunEnded_.start();
    });
}

Announcement::~Announcement() {
    game_.setAnnouncer(nullptr);
}

void Announcement::announce(std::string_view text) {
    const bool first = pending_.isEmpty();
    if (!first) pending_ += QLatin1Char(' ');
    pending_ += QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Spoken once the command is done and every widget has told its own changes: a stop
    // re-enables the 49 keys, and Orca drops a notification that more than 50 events follow.
    if (first) QMetaObject::invokeMethod(this, &Announcement::speak, Qt::QueuedConnection);
}

void Announcement::speak() {
    if (sinceRunEnded_.isValid() && sinceRunEnded_.elapsed() < kRunJustEnded.count()) {
        QTimer::singleShot(kAfterRun, this, &Announcement::speakNow);
        return;
    }
    speakNow();
}

void Announcement::speakNow() {
    setAccessibleName(pending_);
    pending_.clear();
    if (isHidden()) return show();
    if (!QAccessible::isActive()) return;
    // Hidden and shown again for the screen reader only: nothing on screen moves.
    QAccessibleEvent hidden(this, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&hidden);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace ks::ui
