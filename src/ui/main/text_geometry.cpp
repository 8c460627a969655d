/*
 * Finds where each character of a text lies when drawn into an area line by line, split only at
 * line breaks and aligned as given. characterRect places the whole block of lines vertically
 * first, then the line holding the offset horizontally; offsetAt asks characterRect for each
 * offset in turn.
 */
#include "ui/main/text_geometry.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

namespace ks::ui {

TextGeometry::TextGeometry(const QString& text, const QFont& font, const QRect& area,
                           Qt::Alignment alignment)
    : text_(text), font_(font), area_(area), alignment_(alignment) {}

QRect TextGeometry::characterRect(int offset) const {
    // Offsets at or past the end of the text have no box.
    if (offset < 0 || offset >= text_.size()) return {};
    const QFontMetrics metrics(font_);
    const QStringList lines = text_.split(QLatin1Char('\n'));
    const int lineHeight = metrics.height();
    const int blockHeight = lineHeight * static_cast<int>(lines.size());
    int top = area_.top();
    // With 3 lines of 16 pixels in an area from 0 to 99: bottom gives 100 - 48 = 52, VCenter gives
    // (100 - 48) / 2 = 26.
    if (alignment_ & Qt::AlignBottom) top = area_.bottom() + 1 - blockHeight;
    if (alignment_ & Qt::AlignVCenter) top = area_.top() + (area_.height() - blockHeight) / 2;
    int lineStart = 0;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString& line = lines[n];
        const int lineEnd = lineStart + static_cast<int>(line.size());
        if (offset <= lineEnd) {
            const int width = metrics.horizontalAdvance(line);
            int left = area_.left();
            if (alignment_ & Qt::AlignRight) left = area_.right() + 1 - width;
            if (alignment_ & Qt::AlignHCenter) left = area_.left() + (area_.width() - width) / 2;
            const int column = offset - lineStart;
            const int x = left + metrics.horizontalAdvance(line.left(column));
            // The line break has no width; max() still gives it a box one pixel wide at the line's
            // end.
            const int charWidth =
                column < line.size() ? metrics.horizontalAdvance(line.at(column)) : 0;
            return {x, top + static_cast<int>(n) * lineHeight, std::max(charWidth, 1), lineHeight};
        }
        lineStart = lineEnd + 1;  // past the line break
    }
    return {};
}

// The first offset whose box contains the point wins.
int TextGeometry::offsetAt(const QPoint& point) const {
    for (int offset = 0; offset < text_.size(); ++offset)
        if (characterRect(offset).contains(point)) return offset;
    return -1;
}

}  // namespace ks::ui
