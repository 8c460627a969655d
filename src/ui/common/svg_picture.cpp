#include "ui/common/svg_picture.h"

#include <QPainter>

namespace ks::ui {

SvgPicture::SvgPicture(const QString& resourcePath, QWidget* parent)
    : QWidget(parent), renderer_(resourcePath) {
    // No background of its own: the window behind shows through the picture's transparent parts.
    setAutoFillBackground(false);
}

QSize SvgPicture::sizeHint() const {
    return renderer_.isValid() ? renderer_.defaultSize() : QSize();
}

QRectF SvgPicture::pictureRect(const QSizeF& area) const {
    const QSizeF own = renderer_.viewBoxF().size();
    if (own.isEmpty() || area.isEmpty()) return {};
    const QSizeF fitted = own.scaled(area, Qt::KeepAspectRatio);
    return {QPointF((area.width() - fitted.width()) / 2, (area.height() - fitted.height()) / 2),
            fitted};
}

void SvgPicture::paintEvent(QPaintEvent* /*event*/) {
    if (!renderer_.isValid()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF target = pictureRect(size());
    painter.setClipRect(target);  // Qt draws past the viewBox; the picture ends at its edge
    renderer_.render(&painter, target);
}

}  // namespace ks::ui
