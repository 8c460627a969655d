#include "ui/windows/dialog_frame.h"

#include <qdrawutil.h>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include "ui/common/fonts.h"

namespace ks::ui {

namespace {

// The classic caption colours: white on dark blue while active, light grey on grey otherwise.
const QColor kActiveBar{0, 0, 128};
const QColor kActiveText{255, 255, 255};
const QColor kInactiveBar{128, 128, 128};
const QColor kInactiveText{192, 192, 192};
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
    qDrawWinPanel(&painter, outer, window.palette(), false);
    painter.fillRect(outer.marginsRemoved({2, 2, 2, 2}), window.palette().button());
    painter.fillRect(outer.marginsRemoved(kDialogFrame), window.palette().window());

    const QRect bar(kDialogFrame.left(), kDialogFrame.left(),
                    outer.width() - 2 * kDialogFrame.left(), kBarHeight);
    const bool active = window.isActiveWindow();
    painter.fillRect(bar, active ? kActiveBar : kInactiveBar);

    const QFont font = dialogCaptionFont();
    const QRect textBox = bar.adjusted(3, 0, -3, 0);
    const QString caption =
        QFontMetrics(font).elidedText(window.windowTitle(), Qt::ElideRight, textBox.width());
    painter.setFont(font);
    painter.setPen(active ? kActiveText : kInactiveText);
    painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, caption);
}

}  // namespace ks::ui
