#include "ui/main/announcement.h"

#include <QAccessible>

#include "game/game.h"

namespace ks::ui {

Announcement::Announcement(QWidget& window, Game& game) : QWidget(&window), game_(game) {
    setObjectName(QStringLiteral("Announcement"));
    // A pixel in the corner that paints nothing and takes neither clicks nor the focus.
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    game_.setAnnouncer(this);
}

Announcement::~Announcement() {
    game_.setAnnouncer(nullptr);
}

void Announcement::announce(std::string_view text) {
    setAccessibleName(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    if (!QAccessible::isActive()) return;
    // Hidden and shown again for the screen reader only: nothing on screen moves.
    QAccessibleEvent hidden(this, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&hidden);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace ks::ui
