#include "ui/main/line_widget.h"

#include <QPaintEvent>
#include <QPainter>

namespace ks::ui {

LineWidget::LineWidget(QWidget* parent, const QColor& colour) : QWidget(parent), colour_(colour) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Lines lie on the window like paint; clicks go to whatever is below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::setColour(const QColor& colour) {
    if (colour == colour_) return;
    colour_ = colour;
    update();
}

void LineWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), colour_);
}

}  // namespace ks::ui
