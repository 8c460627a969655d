/*
 * Paints a self-drawn dialog frame with a caption bar, and fits a window's content inside that
 * frame. frameInside() moves the direct children down and right by the frame's top-left corner and
 * fixes the window's size. paintDialogFrame() then draws a bevelled panel, a button-coloured band,
 * the window's own background inside kDialogFrame, and the caption bar with the title cut to fit.
 */
#include "ui/windows/dialog_frame.h"

#include <qdrawutil.h>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include "ui/common/fonts.h"
#include "ui/common/palette.h"

namespace ks::ui {

namespace {

constexpr int kBarHeight = 18;

}  // namespace

QFont dialogCaptionFont() {
    return designFont(kSansFace, 8.25, {.bold = true});
}

void frameInside(QWidget& window, QSize inside) {
    const QPoint offset(kDialogFrame.left(), kDialogFrame.top());
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->move(child->pos() + offset);
    window.setFixedSize(inside.grownBy(kDialogFrame));
}

void paintDialogFrame(QWidget& window) {
    QPainter painter(&window);
    const QRect outer = window.rect();
    // The frame in the classic 3-D colours whatever the window's own background.
    const QPalette classic = classicPalette();
    qDrawWinPanel(&painter, outer, classic, false);
    painter.fillRect(outer.marginsRemoved({2, 2, 2, 2}), classic.button());
    painter.fillRect(outer.marginsRemoved(kDialogFrame), window.palette().window());

    // The bar starts 3 pixels in on both axes and is 18 high, so it ends at 21, one pixel above
    // the inside at 22; a 400-pixel-wide window gets a 394-pixel bar.
    const QRect bar(kDialogFrame.left(), kDialogFrame.left(),
                    outer.width() - 2 * kDialogFrame.left(), kBarHeight);
    const CaptionColours colours = captionColours(window.isActiveWindow());
    painter.fillRect(bar, colours.bar);

    const QFont font = dialogCaptionFont();
    const QRect textBox = bar.adjusted(3, 0, -3, 0);
    const QString caption =
        QFontMetrics(font).elidedText(window.windowTitle(), Qt::ElideRight, textBox.width());
    painter.setFont(font);
    painter.setPen(colours.text);
    painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, caption);
}

}  // namespace ks::ui
