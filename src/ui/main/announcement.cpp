#include "ui/main/announcement.h"

#include "ui/common/game_view.h"

namespace ks::ui {

Announcement::Announcement(QWidget& window, GameView& view) : QWidget(&window), game_(view.game()) {
    setObjectName(QStringLiteral("Announcement"));
    // A pixel in the corner that paints nothing and takes neither clicks nor the focus.
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    for (QWidget*& notification : notifications_) {
        notification = new QWidget(this);
        notification->setObjectName(QStringLiteral("Notification"));
        notification->setGeometry(0, 0, 1, 1);
        notification->setFocusPolicy(Qt::NoFocus);
        notification->hide();  // until its first announcement: shown, it would be spoken empty
    }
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
    // Spoken once the command is done and every widget has told its own changes.
    if (first) QMetaObject::invokeMethod(this, &Announcement::speak, Qt::QueuedConnection);
}

void Announcement::speak() {
    if (last_ >= 0) notifications_[static_cast<std::size_t>(last_)]->hide();
    last_ = (last_ + 1) % kTurns;
    QWidget* next = notifications_[static_cast<std::size_t>(last_)];
    next->setAccessibleName(pending_);
    pending_.clear();
    next->show();
}

}  // namespace ks::ui
