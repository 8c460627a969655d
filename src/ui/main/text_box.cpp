#include "ui/main/text_box.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTextOption>

#include "ui/common/accessible_text.h"
#include "ui/common/reader_state.h"
#include "ui/common/reader_updates.h"
#include "ui/main/box_editor.h"

namespace ks::ui {

namespace {

// The sunken border of a classic text box, and the gap between it and the text.
constexpr int kBorder = 2;
constexpr int kMargin = 1;

constexpr qsizetype kKeptLayouts = 64;  // more than the 49 numbers

// The text from its first filled line on: a box one line high shows its value even when the
// user put line breaks before it.
QString fromValueLine(const QString& text) {
    if (!text.contains(QLatin1Char('\n'))) return text;
    const int skip = firstFilledLine(text);
    return skip == 0 ? text : text.section(QLatin1Char('\n'), skip);
}

// The classic sunken border, two pixels deep, drawn with plain fills: the general line drawing of
// qDrawWinPanel() costs more than all the rest of a box.
void drawSunkenBorder(QPainter& painter, const QRect& r, const QPalette& palette) {
    const auto ring = [&](const QRect& o, const QColor& topLeft, const QColor& bottomRight) {
        painter.fillRect(o.left(), o.top(), o.width() - 1, 1, topLeft);
        painter.fillRect(o.left(), o.top() + 1, 1, o.height() - 2, topLeft);
        painter.fillRect(o.left(), o.bottom(), o.width(), 1, bottomRight);
        painter.fillRect(o.right(), o.top(), 1, o.height() - 1, bottomRight);
    };
    ring(r, palette.color(QPalette::Dark), palette.color(QPalette::Light));
    ring(r.adjusted(1, 1, -1, -1), palette.color(QPalette::Shadow),
         palette.color(QPalette::Midlight));
}

// An idle editor stays in the tab chain (only shown widgets are reached by Tab) but covers
// nothing of the painted box.
const QRect kIdleEditor(0, 0, 0, 0);

}  // namespace

TextBox::TextBox(QWidget* parent, Qt::Alignment alignment)
    : QWidget(parent), alignment_(alignment) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TextBox::makeEditable(OnEdit onEdit) {
    onEdit_ = std::move(onEdit);
    editor_ = new BoxEditor(this, alignment_);
    editor_->setGeometry(kIdleEditor);
    editor_->setAccessibleName(accessibleName());
    QPalette palette = editor_->palette();
    palette.setColor(QPalette::Base, back_);
    palette.setColor(QPalette::Text, fore_);
    editor_->setPalette(palette);
    editor_->installEventFilter(this);
    connect(editor_, &QPlainTextEdit::textChanged, this, &TextBox::userEdited);
    // Focus given to the box goes to its editor, which is the one stop of the tab chain; the box
    // takes no focus of its own, so the focus a screen reader hears is the one the keys reach.
    setFocusProxy(editor_);
    setCursor(Qt::IBeamCursor);
}

QWidget* TextBox::editor() const {
    return editor_;
}

void TextBox::showText(std::string_view gameText) {
    if (!text_.show(gameText, *this)) return;
    layoutStale_ = true;
    updateInside();
    // While a run goes, even the box being edited changes in silence, as all texts do then.
    if (editing()) fillEditor(ReaderUpdates::quiet() ? Fill::Silently : Fill::Audibly);
}

void TextBox::setColours(const QColor& fore, const QColor& back) {
    if (fore == fore_ && back == back_) return;
    fore_ = fore;
    back_ = back;
    if (editor_) {
        QPalette palette = editor_->palette();
        palette.setColor(QPalette::Base, back_);
        palette.setColor(QPalette::Text, fore_);
        editor_->setPalette(palette);
    }
    updateInside();
}

bool TextBox::editing() const {
    return editorOpen_;
}

// A new text or colour repaints the inside alone: a draw recolours a dozen cells of the ticket
// and rewrites the draw boxes, and their borders would cost eight fills each.
void TextBox::updateInside() {
    update(insideRect());
}

void TextBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect inside = insideRect();
    if (!inside.contains(event->rect())) drawSunkenBorder(painter, rect(), palette());
    painter.fillRect(inside, back_);
    const QRect textArea = textRect();
    if (layoutStale_) layOutText();
    // Only a text too long for the box needs the clip, which the painter would set up anew for
    // each of the dozens of boxes a draw repaints.
    const QSizeF textSize = laidOut_.size();
    if (textSize.width() > textArea.width() || textSize.height() > textArea.height())
        painter.setClipRect(textArea);
    painter.setPen(fore_);
    painter.drawStaticText(textArea.topLeft(), laidOut_);
}

void TextBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) forgetLayouts();
    QWidget::changeEvent(event);
}

void TextBox::resizeEvent(QResizeEvent* event) {
    forgetLayouts();
    if (editing()) editor_->setGeometry(rect());
    QWidget::resizeEvent(event);
}

QRect TextBox::insideRect() const {
    return rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
}

QRect TextBox::textRect() const {
    return rect().adjusted(kBorder + kMargin, kBorder + kMargin, -kBorder - kMargin, -kBorder);
}

// A draw box shows one of 49 numbers and a ticket cell a handful of texts: each is laid out once
// and kept, as the layout costs more than drawing it.
void TextBox::layOutText() {
    const QString shown = fromValueLine(text());
    layoutStale_ = false;
    if (const auto kept = layouts_.constFind(shown); kept != layouts_.cend()) {
        laidOut_ = *kept;
        return;
    }
    QTextOption option(alignment_);
    option.setWrapMode(QTextOption::WordWrap);
    laidOut_ = QStaticText(shown);
    laidOut_.setTextFormat(Qt::PlainText);
    laidOut_.setTextOption(option);
    laidOut_.setTextWidth(textRect().width());
    laidOut_.prepare(QTransform(), font());
    // Amounts and counts change with every draw and are seldom seen again: a full store starts
    // afresh rather than grow.
    if (layouts_.size() >= kKeptLayouts) layouts_.clear();
    layouts_.insert(shown, laidOut_);
}

void TextBox::forgetLayouts() {
    layouts_.clear();
    layoutStale_ = true;
}

void TextBox::mousePressEvent(QMouseEvent* event) {
    if (!editor_) return QWidget::mousePressEvent(event);
    editor_->setFocus(Qt::MouseFocusReason);
    const QPoint at = editor_->viewport()->mapFrom(this, event->position().toPoint());
    editor_->setTextCursor(editor_->cursorForPosition(at));
}

bool TextBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_) {
        if (event->type() == QEvent::FocusIn) {
            openEditor();
        } else if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // A context menu or another window takes the focus only for a while.
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                closeEditor();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TextBox::openEditor() {
    editorOpen_ = true;
    fillEditor(Fill::Silently);
    editor_->setGeometry(rect());
    if (QAccessible::isActive()) tellReaderRoleChanged(*this);  // a frame around its editor now
}

void TextBox::closeEditor() {
    editorOpen_ = false;
    editor_->setGeometry(kIdleEditor);
    update();
    if (QAccessible::isActive()) tellReaderRoleChanged(*this);
}

void TextBox::fillEditor(Fill fill) {
    if (editor_->toPlainText() == text()) return;
    if (fill == Fill::Silently) {
        // The editor is filled as the focus comes in, before a screen reader hears of the focus:
        // with the document's signals held back no text or caret event goes ahead of it, which
        // would make the reader take the focus in silence.
        const QSignalBlocker quiet(editor_->document());
        editor_->document()->setPlainText(text());
        editor_->viewport()->update();
        return;
    }
    filling_ = true;
    editor_->setPlainText(text());
    filling_ = false;
}

void TextBox::userEdited() {
    if (filling_) return;
    const std::string edited = text_.edit(editor_->toPlainText(), *this);
    layoutStale_ = true;
    updateInside();
    onEdit_(edited);  // the game's answer may rewrite the text meanwhile
}

}  // namespace ks::ui
