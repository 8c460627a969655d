#include "ui/main/announcement.h"

#include <QAccessible>

#include "ui/common/game_view.h"

namespace ks::ui {

Announcement::Announcement(QWidget& window, GameView& view) : QWidget(&window), game_(view.game()) {
    setObjectName(QStringLiteral("Announcement"));
    // A pixel in the corner that paints nothing and takes neither clicks nor the focus.
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();  // until the first announcement: showing with the window, it would be spoken empty
    game_.setAnnouncer(this);
}

Announcement::~Announcement() {
    game_.setAnnouncer(nullptr);
}

void Announcement::announce(std::string_view text) {
    const bool first = pending_.isEmpty();
    // One sentence after the other, each with its full stop.
    if (!first && !pending_.endsWith(QLatin1Char('.'))) pending_ += QLatin1Char('.');
    if (!first) pending_ += QLatin1Char(' ');
    pending_ += QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Spoken once the command is done and every widget has told its own changes: a stop
    // re-enables the 49 keys, and Orca drops a notification that more than 50 events follow.
    if (first) QMetaObject::invokeMethod(this, &Announcement::speak, Qt::QueuedConnection);
}

void Announcement::speak() {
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
