/*
 * Paints and drives a checkable button that draws its own small indicator and caption. paintEvent
 * asks the style for a radio or check indicator by kind, 13 pixels square and vertically centred,
 * then draws the caption 4 pixels to its right, with a dotted focus frame around the caption's
 * words alone. Key handling goes first to the shared shortcut and Enter helpers, and only what
 * they leave reaches the base button.
 */
#include "ui/main/tick_box.h"

#include <QPainter>

#include <QStyle>
#include <QStyleOptionButton>
#include "ui/common/button_keys.h"
#include "ui/common/caption_painting.h"

namespace ks::ui {

namespace {
constexpr int kIndicator = 13;
constexpr int kGap = 4;
}  // namespace

TickBox::TickBox(QWidget* parent, Kind kind, const QString& caption)
    : QAbstractButton(parent), kind_(kind) {
    setText(caption);
    setCheckable(true);
    // Qt unticks no sibling option button when one is ticked; the game sets each tick.
    setAutoExclusive(false);
    setFocusPolicy(Qt::StrongFocus);
}

void TickBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Disabled only by the game, not because the whole window is: the window keeps its look then.
    const bool enabled = isEnabledTo(window());

    QStyleOptionButton indicator;
    indicator.initFrom(this);
    // For a height of 21 the indicator's top is (21 - 13) / 2 = 4.
    indicator.rect = QRect(0, (height() - kIndicator) / 2, kIndicator, kIndicator);
    // Focus is shown around the caption, not the indicator; the enabled state is set anew by the
    // rule above.
    indicator.state &= ~(QStyle::State_HasFocus | QStyle::State_Enabled);
    if (enabled) {
        indicator.state |= QStyle::State_Enabled;
        indicator.palette.setCurrentColorGroup(QPalette::Active);  // even in a disabled window
    }
    indicator.state |= isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (isDown()) indicator.state |= QStyle::State_Sunken;
    style()->drawPrimitive(
        kind_ == Kind::Option ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox,
        &indicator, &painter, this);

    // The caption starts at 13 + 4 = 17 pixels and takes the rest of the width.
    const QRect captionRect(kIndicator + kGap, 0, width() - kIndicator - kGap, height());
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    drawCaption(painter, palette(), captionRect, flags, text(), enabled);
    if (hasFocus()) {
        // The text's bounding rectangle makes the frame hug the words rather than the whole
        // caption area.
        const QRect textRect = painter.boundingRect(captionRect, flags, text());
        painter.setPen(
            QPen(palette().color(QPalette::Active, QPalette::ButtonText), 1, Qt::DotLine));
        painter.drawRect(textRect.adjusted(-1, 0, 0, -1));
    }
}

bool TickBox::event(QEvent* event) {
    // When the shortcut helper takes the event, the base class never sees it.
    return clickOnShortcut(*this, *event) || QAbstractButton::event(event);
}

void TickBox::keyPressEvent(QKeyEvent* event) {
    if (!pressOnEnter(*this, *event)) QAbstractButton::keyPressEvent(event);
}

}  // namespace ks::ui
