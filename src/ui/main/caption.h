#pragma once

#include <QColor>
#include <QLabel>
#include <QString>
#include <string_view>

#include "ui/main/bound_text.h"

namespace ks::ui {

// A label: an opaque box with a text in its font, colours and alignment. A QLabel, so that a
// caption names the control it is the buddy label of for screen readers as Qt's labels do, and
// QLabel::text() is what it shows. It paints the text itself, also in the columns of the statistics
// panel, which QLabel cannot lay out.
class Caption : public QLabel {
    Q_OBJECT

  public:
    Caption(QWidget* parent, const QString& text, Qt::Alignment alignment, const QColor& fore,
            const QColor& back);

    // Both take effect only when they change what is shown; a new text is told to screen readers.
    void showText(std::string_view utf8);
    void setColours(const QColor& fore, const QColor& back);
    // Draws the words of the text side by side, each centred in its own column of the given
    // width, the columns `step` pixels apart, instead of as one line.
    void setColumns(int step, int width);

    QString spokenText() const { return spokenForm(text()); }
    // Where the text is drawn, and how it is aligned there.
    QRect textArea() const { return rect(); }
    Qt::Alignment alignment() const { return alignment_; }

    // Whether a screen reader takes the caption as the label's name (true for captions that say
    // what they are). Values beside a caption and units are read, not named by their text.
    bool namedByText() const { return namedByText_; }
    void setNamedByText(bool named) { namedByText_ = named; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Qt::Alignment alignment_;
    QColor fore_;
    QColor back_;
    int columnStep_ = 0;
    int columnWidth_ = 0;
    bool namedByText_ = true;
};

}  // namespace ks::ui
