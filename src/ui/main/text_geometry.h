#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

namespace ks::ui {

// Where the characters of a text lie when it is drawn line by line into `area` with the given
// alignment, in the coordinates of `area`: what a screen reader asks to show or to zoom to a
// character, and what tells it that a number is whole on screen.
class TextGeometry {
  public:
    TextGeometry(const QString& text, const QFont& font, const QRect& area,
                 Qt::Alignment alignment);

    // The box of the character at `offset`; empty outside the text.
    QRect characterRect(int offset) const;
    // The character under a point; -1 where there is none.
    int offsetAt(const QPoint& point) const;

  private:
    QString text_;
    QFont font_;
    QRect area_;
    Qt::Alignment alignment_;
};

}  // namespace ks::ui
