#include "ui/main/text_boundaries.h"

#include <vector>

namespace ks::ui {

namespace {

bool endsSentence(QChar c) {
    return c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char('?');
}

// Where each piece begins, in order, with the text's length last: 0 = b0 < b1 < ... < bn = length.
std::vector<int> pieceStarts(const QString& text, QAccessible::TextBoundaryType boundary) {
    const int length = static_cast<int>(text.size());
    std::vector<int> starts{0};
    const auto at = [&](int i) { return text.at(i); };
    bool wordSeen = length > 0 && !at(0).isSpace();
    for (int i = 1; i < length; ++i) {
        bool begins = false;
        switch (boundary) {
            case QAccessible::CharBoundary:
                begins = true;
                break;
            case QAccessible::WordBoundary:
                // A word begins where blanks end; blanks before the first word go with it.
                begins = wordSeen && at(i - 1).isSpace() && !at(i).isSpace();
                wordSeen = wordSeen || !at(i).isSpace();
                break;
            case QAccessible::SentenceBoundary:
                // After a mark and the blanks behind it.
                if (!at(i).isSpace() && at(i - 1).isSpace()) {
                    int j = i - 1;
                    while (j > 0 && at(j).isSpace()) --j;
                    begins = endsSentence(at(j));
                }
                break;
            case QAccessible::LineBoundary:
            case QAccessible::ParagraphBoundary:
                begins = at(i - 1) == QLatin1Char('\n');
                break;
            case QAccessible::NoBoundary:
                break;
        }
        if (begins) starts.push_back(i);
    }
    if (length > 0) starts.push_back(length);
    return starts;
}

TextPiece piece(const QString& text, const std::vector<int>& starts, std::ptrdiff_t index) {
    if (index < 0 || index + 1 >= static_cast<std::ptrdiff_t>(starts.size())) return {};
    const int start = starts[static_cast<std::size_t>(index)];
    const int end = starts[static_cast<std::size_t>(index) + 1];
    return {start, end, text.mid(start, end - start)};
}

// The index of the piece holding the offset (the last piece for the end of the text); -1 when the
// text is empty or the offset lies outside it.
std::ptrdiff_t pieceIndex(const std::vector<int>& starts, int length, int offset) {
    if (offset == -1) offset = length;
    if (length == 0 || offset < 0 || offset > length) return -1;
    std::ptrdiff_t index = 0;
    while (index + 2 < static_cast<std::ptrdiff_t>(starts.size()) &&
           starts[static_cast<std::size_t>(index) + 1] <= offset)
        ++index;
    return index;
}

// Characters are counted from the offset itself: the one at the end of the text is empty.
TextPiece characterNear(const QString& text, int offset, int step) {
    const int length = static_cast<int>(text.size());
    if (offset == -1) offset = length;
    if (offset < 0 || offset > length) return {};
    const int start = offset + step;
    if (start == length && step == 0) return {length, length, {}};
    if (start < 0 || start >= length) return {};
    return {start, start + 1, text.mid(start, 1)};
}

TextPiece pieceNear(const QString& text, QAccessible::TextBoundaryType boundary, int offset,
                    int step) {
    if (boundary == QAccessible::CharBoundary) return characterNear(text, offset, step);
    const std::vector<int> starts = pieceStarts(text, boundary);
    const std::ptrdiff_t index = pieceIndex(starts, static_cast<int>(text.size()), offset);
    if (index < 0) return {};
    return piece(text, starts, index + step);
}

}  // namespace

TextPiece textAt(const QString& text, QAccessible::TextBoundaryType boundary, int offset) {
    return pieceNear(text, boundary, offset, 0);
}

TextPiece textBefore(const QString& text, QAccessible::TextBoundaryType boundary, int offset) {
    return pieceNear(text, boundary, offset, -1);
}

TextPiece textAfter(const QString& text, QAccessible::TextBoundaryType boundary, int offset) {
    return pieceNear(text, boundary, offset, 1);
}

}  // namespace ks::ui
