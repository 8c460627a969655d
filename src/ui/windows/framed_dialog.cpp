/*
 * A QDialog that paints its own frame, repaints its caption bar when activation changes, and
 * answers being minimised with comeBack().
 */
#include "ui/windows/framed_dialog.h"

#include <QEvent>
#include <QTimer>

#include "ui/windows/dialog_frame.h"

namespace ks::ui {

FramedDialog::FramedDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

void FramedDialog::comeBack() {
    // The zero-delay timer runs the restore from the event loop, and wanted() is asked only when
    // it runs.
    QTimer::singleShot(0, this, [this] {
        if (!wanted()) return;
        showNormal();
        raise();
        activateWindow();
    });
}

void FramedDialog::paintEvent(QPaintEvent*) {
    paintDialogFrame(*this);
}

void FramedDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized()) comeBack();
    if (event->type() == QEvent::ActivationChange) update();  // the caption bar's colours
}

}  // namespace ks::ui
