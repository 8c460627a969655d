#include "ui/windows/message_dialog.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <algorithm>

#include "ui/common/face_button.h"
#include "ui/common/fonts.h"
#include "ui/common/game_area.h"
#include "ui/common/twips.h"
#include "ui/windows/dialog_frame.h"

namespace ks::ui {

namespace {

// The classic box: the text 12 pixels from every edge, the button 75 x 23 pixels below it.
constexpr struct {
    int margin = px(180);
    int gap = px(180);  // between the text and the button
    QSize button{px(1125), px(345)};
} kSize;

QFont messageFont() {
    return designFont(kSansFace, 8.25);
}

}  // namespace

void MessageDialog::centreOverGame(const QWidget* owner) {
    // Over the main window's own area, never its frameGeometry(), which X11 may still report as a
    // stale 0,0 1x1; without an owner over the primary screen.
    const QRect over =
        owner ? gameArea(*owner) : QGuiApplication::primaryScreen()->availableGeometry();
    const QRect bounds = owner ? gameBounds(*owner) : over;
    QRect box = rect();
    box.moveCenter(over.center());
    move(keptInside(box, bounds).topLeft());
}

MessageDialog::MessageDialog(const QString& text, QWidget* owner)
    : FramedDialog(owner), text_(text) {
    setObjectName(QStringLiteral("Message"));
    setWindowTitle(QGuiApplication::applicationDisplayName());
    // The text is read from the label in the box; as the box's description as well, a reader
    // would say it twice.
    setAccessibleName(windowTitle());
    setModal(true);

    const int margin = kSize.margin;
    const QFontMetrics metrics(messageFont());
    const QSize textSize = metrics.size(0, text);
    const QSize button = kSize.button;
    // Wide enough for the text, the button and the whole caption, with equal margins.
    const int captionRoom = QFontMetrics(dialogCaptionFont()).horizontalAdvance(windowTitle()) + 8;
    const int inner = std::max({textSize.width(), button.width(), captionRoom});
    const QSize inside(inner + 2 * margin,
                       margin + textSize.height() + kSize.gap + button.height() + margin);

    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("Text"));
    label->setTextFormat(Qt::PlainText);
    label->setFont(messageFont());
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(margin, margin, inner, textSize.height());

    ok_ = new FaceButton(this, QStringLiteral("OK"), palette().color(QPalette::Button));
    ok_->setObjectName(QStringLiteral("OK"));
    ok_->setFont(messageFont());
    ok_->setGeometry(QRect(
        QPoint((inside.width() - button.width()) / 2, inside.height() - margin - button.height()),
        button));
    connect(ok_, &FaceButton::clicked, this, &QDialog::accept);
    ok_->setFocus(Qt::OtherFocusReason);

    frameInside(*this, inside);
    centreOverGame(owner);
}

void MessageDialog::keyPressEvent(QKeyEvent* event) {
    // One answer only: Return, Enter and Space give it wherever the keyboard is.
    const int key = event->key();
    const bool answer = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (answer && !event->isAutoRepeat()) return ok_->click();
    QDialog::keyPressEvent(event);  // Escape
}

}  // namespace ks::ui
