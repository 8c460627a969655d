#pragma once

#include <QDialog>

#include "ui/windows/dialog_frame.h"

namespace ks::ui {

// A dialog in the program's own classic frame and caption bar (dialog_frame.h) that a window
// manager cannot take away: minimised, it comes straight back to the front with the keyboard,
// as long as it is still wanted.
class FramedDialog : public QDialog {
    Q_OBJECT

  public:
    explicit FramedDialog(QWidget* parent, Qt::WindowFlags flags = kSelfFramedDialog);

  protected:
    // Whether the dialog is still to be on screen when it would come back.
    virtual bool wanted() const { return true; }
    // Back to the front with the keyboard, once the window manager has finished with the window
    // (not from inside its own event).
    void comeBack();

    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
};

}  // namespace ks::ui
