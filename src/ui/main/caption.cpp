/*
 * Paints a label's text itself on its own background. It is either word-wrapped in the caption's
 * alignment or, once columns are set, laid out as one word per column. A new text is turned into
 * the screen form and reported to screen readers before the label takes it.
 */
#include "ui/main/caption.h"

#include <QPainter>

namespace ks::ui {

Caption::Caption(QWidget* parent, const QString& text, Qt::Alignment alignment, const QColor& fore,
                 const QColor& back)
    : QLabel(text, parent), alignment_(alignment), fore_(fore), back_(back) {
    // The paint fills the whole rectangle with the back colour, so Qt need not paint what lies
    // behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Caption::showText(std::string_view utf8) {
    const QString shown = screenForm(utf8);
    if (shown == text()) return;
    update();
    tellSpokenChange(*this, text(), shown);
    // QLabel::setText() also tells a screen reader the new name of a value named with its
    // caption ("Wochen: 52").
    setText(shown);
}

void Caption::setColours(const QColor& fore, const QColor& back) {
    if (fore == fore_ && back == back_) return;
    fore_ = fore;
    back_ = back;
    update();
}

void Caption::setColumns(int step, int width) {
    columnStep_ = step;
    columnWidth_ = width;
    update();
}

void Caption::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    painter.setPen(fore_);
    if (columnStep_ == 0) {
        painter.drawText(rect(), static_cast<int>(alignment_ | Qt::TextWordWrap), text());
        return;
    }
    // With step 30 and width 28, "Mo Di Mi" puts Mo at x 0, Di at 30 and Mi at 60, each 28 wide;
    // repeated spaces make no empty column.
    const QStringList words = text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QRect column(static_cast<int>(i) * columnStep_, 0, columnWidth_, height());
        painter.drawText(column, static_cast<int>(Qt::AlignHCenter | Qt::AlignTop), words[i]);
    }
}

}  // namespace ks::ui
