#include "ui/windows/aux_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPalette>
#include <QScreen>

#include "ui/common/face_button.h"
#include "ui/common/fonts.h"
#include "ui/common/palette.h"

namespace ks::ui {

AuxWindow::AuxWindow(Id window, Qt::WindowFlags flags) : QWidget(nullptr, flags) {
    nameAfter(*this, window);
    fillBackground(*this, ColorRole::WindowBackground);
}

void AuxWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void fillBackground(QWidget& widget, ColorRole role) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color(role));
    palette.setColor(QPalette::WindowText, color(ColorRole::WindowText));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void showInFront(QWidget& window, bool visible) {
    if (!visible) {
        window.hide();
    } else if (window.isVisible()) {
        window.raise();  // a window mapped anew comes up in front anyway
    } else {
        window.show();
    }
}

void placeOnScreen(QWidget& window, TwipsBox place) {
    // For a window, move() places the outer frame, title bar included.
    window.move(window.screen()->geometry().topLeft() + pixels(place).topLeft());
}

FaceButton* cyanButton(QWidget& parent, const char* name, const QString& text, TwipsBox place,
                       std::function<void()> onClick) {
    auto* button = new FaceButton(&parent, text, color(ColorRole::Cyan));
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(pixels(place));
    button->setFont(designFont(kSansFace, 9.75, {.bold = true}));
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, color(ColorRole::ButtonText));
    button->setPalette(palette);
    QObject::connect(button, &FaceButton::clicked, button, std::move(onClick));
    return button;
}

QLabel* plainLabel(QWidget& parent, const QString& text, const QFont& font, TwipsBox place,
                   Qt::Alignment alignment, bool wrap) {
    auto* label = new QLabel(text, &parent);
    label->setGeometry(pixels(place));
    label->setFont(font);
    label->setAlignment(alignment);
    label->setWordWrap(wrap);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace ks::ui
