#include "ui/common/face_button.h"

#include <qdrawutil.h>
#include <QPainter>

#include "ui/common/button_keys.h"
#include "ui/common/caption_painting.h"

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
    const bool focused = hasFocus();
    // Always the active colours: a window disabled as a whole keeps the look of its buttons.
    QPalette colours = palette();
    colours.setCurrentColorGroup(QPalette::Active);
    const QColor mark = colours.color(QPalette::ButtonText);

    // The focused button wears the classic black frame round its bevel, which is visible on any
    // face colour, and a dotted rectangle inside.
    QRect bevel = rect();
    if (focused) {
        painter.setPen(mark);
        painter.drawRect(bevel.adjusted(0, 0, -1, -1));
        bevel.adjust(1, 1, -1, -1);
    }
    const QBrush faceBrush(face_);
    qDrawWinButton(&painter, bevel, colours, down, &faceBrush);

    // A pressed button's caption moves down and right by one pixel.
    QRect captionRect = bevel.adjusted(2, 2, -2, -2);
    if (down) captionRect.translate(1, 1);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    // Engraved when the button itself is disabled; a window disabled as a whole keeps its look.
    drawCaption(painter, colours, captionRect, flags, text(), isEnabledTo(window()));
    if (focused) {
        painter.setPen(QPen(mark, 1, Qt::DotLine));
        painter.drawRect(bevel.adjusted(3, 3, -4, -4));
    }
}

bool FaceButton::event(QEvent* event) {
    return clickOnShortcut(*this, *event) || QAbstractButton::event(event);
}

void FaceButton::keyPressEvent(QKeyEvent* event) {
    if (!pressOnEnter(*this, *event)) QAbstractButton::keyPressEvent(event);
}

}  // namespace ks::ui
