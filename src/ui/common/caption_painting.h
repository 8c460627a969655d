#pragma once

#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QString>

namespace ks::ui {

// A caption in the button text colour, or engraved (light shadow under dark text) when disabled.
inline void drawCaption(QPainter& painter, const QPalette& palette, const QRect& rect, int flags,
                        const QString& text, bool enabled) {
    if (enabled) {
        painter.setPen(palette.color(QPalette::Active, QPalette::ButtonText));
        painter.drawText(rect, flags, text);
        return;
    }
    painter.setPen(palette.color(QPalette::Light));
    painter.drawText(rect.translated(1, 1), flags, text);
    painter.setPen(palette.color(QPalette::Dark));
    painter.drawText(rect, flags, text);
}

}  // namespace ks::ui
