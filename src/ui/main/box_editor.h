#pragma once

#include <QPlainTextEdit>

namespace ks::ui {

// The editor that takes the keyboard for a text box. It always shows the line that holds the
// box's value, even after the user pressed Return behind it, and marks the focus with a ring in
// the highlight colour over its sunken border.
class BoxEditor final : public QPlainTextEdit {
  public:
    BoxEditor(QWidget* parent, Qt::Alignment alignment);

  protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Paste, the middle button and drops bring their text in here: as plain text, exactly as if
    // it had been typed, and nothing at all from data without text.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    void keepValueLineInView();
};

// The first line of a text that is not blank, counted from 0; 0 when all are blank.
int firstFilledLine(const QString& text);

}  // namespace ks::ui
