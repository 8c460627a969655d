/*
 * Turns colour roles into fixed RGB colours and builds the classic palette, caption colours and
 * filled backgrounds. color() is the lookup that fillBackground() relies on; classicPalette()
 * writes the same values into the Active, Inactive and Disabled groups.
 */
#include "ui/common/palette.h"

#include <QPalette>
#include <QWidget>

namespace ks::ui {

QColor color(ColorRole role) {
    switch (role) {
        case ColorRole::Desktop:
            // Cases that fall through together share one colour.
            return {0, 128, 128};
        case ColorRole::WindowBackground:
            return {255, 255, 255};
        case ColorRole::WindowFrame:
        case ColorRole::WindowText:
        case ColorRole::ButtonText:
        case ColorRole::NoLoss:
            return {0, 0, 0};
        case ColorRole::ButtonFace:
        case ColorRole::Panel:
            return {255, 255, 192};  // light yellow
        case ColorRole::CloseButtonFace:
        case ColorRole::BalanceText:
        case ColorRole::WinningRow:
            return {0, 255, 255};  // cyan
        case ColorRole::MainMatch:
        case ColorRole::MainNumberFrame:
        case ColorRole::PanelBorderInner:
            return {255, 255, 0};  // yellow
        case ColorRole::Loss:
        case ColorRole::PanelBorderMiddle:
        case ColorRole::Expectation:
            return {255, 0, 0};  // red
        case ColorRole::ZusatzMatch:
        case ColorRole::ZusatzzahlFrame:
            return {255, 0, 255};  // magenta
        case ColorRole::Typical:
            return {0, 0, 128};  // navy, as the palette's highlight
    }
    // Reached for any role not listed above; such a role comes out black.
    return {0, 0, 0};
}

QPalette classicPalette() {
    // Shades of the classic scheme, reused in each colour group below.
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor silver(192, 192, 192);
    const QColor grey(128, 128, 128);
    const QColor navy(0, 0, 128);
    QPalette palette;
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Only the Disabled group differs: its text, base and highlight turn grey or silver, while
        // Active and Inactive get identical colours.
        const bool disabled = group == QPalette::Disabled;
        const QColor text = disabled ? grey : black;
        // Captures group by reference, so each pass of the loop writes its own group.
        const auto set = [&](QPalette::ColorRole role, const QColor& c) {
            palette.setColor(group, role, c);
        };
        set(QPalette::Window, silver);
        set(QPalette::WindowText, text);
        set(QPalette::Base, disabled ? silver : white);
        set(QPalette::AlternateBase, white);
        set(QPalette::Text, text);
        set(QPalette::PlaceholderText, grey);
        set(QPalette::Button, silver);
        set(QPalette::ButtonText, text);
        set(QPalette::BrightText, white);
        set(QPalette::Light, white);
        set(QPalette::Midlight, silver);
        set(QPalette::Mid, grey);
        set(QPalette::Dark, grey);
        set(QPalette::Shadow, black);
        set(QPalette::Highlight, disabled ? grey : navy);
        set(QPalette::HighlightedText, white);
        set(QPalette::Link, QColor(0, 0, 255));
        set(QPalette::LinkVisited, QColor(128, 0, 128));
        set(QPalette::ToolTipBase, QColor(255, 255, 225));
        set(QPalette::ToolTipText, black);
    }
    return palette;
}

CaptionColours captionColours(bool active) {
    // White on navy while active, silver on grey otherwise.
    if (active) return {{0, 0, 128}, {255, 255, 255}};
    return {{128, 128, 128}, {192, 192, 192}};
}

void fillBackground(QWidget& widget, ColorRole role) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color(role));
    // Sets the text colour as well, so palette-coloured text on the fill is black whatever the
    // widget's palette held before.
    palette.setColor(QPalette::WindowText, color(ColorRole::WindowText));
    widget.setPalette(palette);
    // Child widgets paint their Window colour behind themselves only with auto-fill on.
    widget.setAutoFillBackground(true);
}

}  // namespace ks::ui
