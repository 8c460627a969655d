#include "ui/main/face_button.h"

#include <qdrawutil.h>
#include <QPainter>

#include "ui/main/caption_painting.h"
#include "ui/main/enter_key.h"

namespace ks::ui {

FaceButton::FaceButton(QWidget* parent, const QString& caption, const QColor& face)
    : QAbstractButton(parent), face_(face) {
    setText(caption);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void FaceButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool down = isDown();
    const QBrush faceBrush(face_);
    qDrawWinButton(&painter, rect(), palette(), down, &faceBrush);

    // A pressed button's caption moves down and right by one pixel.
    QRect captionRect = rect().adjusted(2, 2, -2, -2);
    if (down) captionRect.translate(1, 1);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    // Disabled only by the game, not because the whole window is: the window keeps its look then.
    drawCaption(painter, palette(), captionRect, flags, text(), isEnabledTo(window()));
    if (hasFocus()) {
        painter.setPen(
            QPen(palette().color(QPalette::Active, QPalette::ButtonText), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

void FaceButton::keyPressEvent(QKeyEvent* event) {
    if (!pressOnEnter(*this, *event)) QAbstractButton::keyPressEvent(event);
}

}  // namespace ks::ui
