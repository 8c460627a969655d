/*
 * Paints a group frame: it fills its background, draws a sunken etched border starting half a text
 * line down, then blanks a strip at the top left in the background colour and draws the title
 * there, so the border seems broken by it.
 */
#include "ui/main/titled_frame.h"

#include <qdrawutil.h>
#include <QPainter>

namespace ks::ui {

namespace {
constexpr int kTitleIndent = 6;
constexpr int kTitlePadding = 2;
}  // namespace

TitledFrame::TitledFrame(QWidget* parent, const QString& title, const QColor& back)
    : QWidget(parent), title_(title), back_(back) {
    // Allowed because paintEvent fills the whole rectangle first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(title_);  // the painted title is the group's name
}

void TitledFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    const QFontMetrics metrics = fontMetrics();
    // The border runs through the middle of the title line: for a font 16 pixels high it starts at
    // y = 8.
    const int edge = metrics.height() / 2;
    qDrawShadeRect(&painter, rect().adjusted(0, edge, 0, 0), palette(), true, 1);

    // The title interrupts the border.
    const QRect titleRect(kTitleIndent, 0, metrics.horizontalAdvance(title_) + 2 * kTitlePadding,
                          metrics.height());
    // This fill must come after the border and before the text, or the border would show through
    // the title.
    painter.fillRect(titleRect, back_);
    painter.setPen(palette().color(QPalette::Active, QPalette::WindowText));
    painter.drawText(titleRect, Qt::AlignCenter, title_);
}

}  // namespace ks::ui
