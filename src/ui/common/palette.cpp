#include "ui/common/palette.h"

#include <QPalette>
#include <QWidget>

namespace ks::ui {

QColor color(ColorRole role) {
    switch (role) {
        case ColorRole::Desktop:
            return {0, 128, 128};
        case ColorRole::WindowBackground:
            return {255, 255, 255};
        case ColorRole::WindowFrame:
        case ColorRole::WindowText:
        case ColorRole::ButtonText:
        case ColorRole::Black:
            return {0, 0, 0};
        case ColorRole::LightYellow:
            return {255, 255, 192};
        case ColorRole::Cyan:
            return {0, 255, 255};
        case ColorRole::Yellow:
            return {255, 255, 0};
        case ColorRole::Red:
            return {255, 0, 0};
        case ColorRole::Magenta:
            return {255, 0, 255};
    }
    return {0, 0, 0};
}

void fillBackground(QWidget& widget, ColorRole role) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color(role));
    palette.setColor(QPalette::WindowText, color(ColorRole::WindowText));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

}  // namespace ks::ui
