#pragma once

#include <QString>

#include "ui/windows/framed_dialog.h"

namespace ks::ui {

class FaceButton;

// The program's message box: its text and one "OK" in the classic dialog frame with the caption
// "Kugelsturm", on the classic button face. Return, Space and Escape answer it. Modal, transient
// for its owner and centred over the game's area on the owner's screen; no icon, no minimise or
// maximise. A window manager that minimises it anyway sees it come straight back, since the modal
// box alone can be answered.
class MessageDialog final : public FramedDialog {
    Q_OBJECT

  public:
    MessageDialog(const QString& text, QWidget* owner);

    QString text() const { return text_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void centreOverGame(const QWidget* owner);

    QString text_;
    FaceButton* ok_ = nullptr;
};

}  // namespace ks::ui
