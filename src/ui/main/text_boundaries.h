#pragma once

#include <QAccessible>
#include <QString>

namespace ks::ui {

// A piece of a text: [start, end) and what it holds. start = end = -1 when there is none.
struct TextPiece {
    int start = -1;
    int end = -1;
    QString text;
};

// The answers of a screen reader's text queries (the character, word, sentence, line or paragraph
// at, before or after an offset) for a plain text, found in one pass over it. Qt's own answer
// loops forever at the end of some texts; these always return. Offset -1 means the end of the
// text; any other offset outside 0..length gives no piece. A word runs to the start of the next
// one (its trailing blanks included), a sentence to the blanks after its full stop, question or
// exclamation mark, a line or paragraph to its line break included.
TextPiece textAt(const QString& text, QAccessible::TextBoundaryType boundary, int offset);
TextPiece textBefore(const QString& text, QAccessible::TextBoundaryType boundary, int offset);
TextPiece textAfter(const QString& text, QAccessible::TextBoundaryType boundary, int offset);

}  // namespace ks::ui
