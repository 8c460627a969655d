#include "ui/main/text_box.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextOption>

namespace ks::ui {

namespace {

// The sunken border of a classic text box, and the gap between it and the text.
constexpr int kBorder = 2;
constexpr int kMargin = 1;

QString shownForm(std::string_view gameText) {
    QString text = QString::fromUtf8(gameText.data(), static_cast<qsizetype>(gameText.size()));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

std::string gameForm(QString text) {
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text.toStdString();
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

}  // namespace

TextBox::TextBox(QWidget* parent, Qt::Alignment alignment, OnEdit onEdit)
    : QWidget(parent), onEdit_(std::move(onEdit)), alignment_(alignment) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (onEdit_) {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::IBeamCursor);
    }
}

void TextBox::showText(std::string_view gameText) {
    if (gameText == shown_) return;
    shown_.assign(gameText);
    text_ = shownForm(gameText);
    layoutStale_ = true;
    if (editing()) fillEditor();
    update();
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
    update();
}

bool TextBox::editing() const {
    return editor_ && editor_->isVisible();
}

void TextBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawSunkenBorder(painter, rect(), palette());
    painter.fillRect(rect().adjusted(kBorder, kBorder, -kBorder, -kBorder), back_);
    const QRect inside = textRect();
    if (layoutStale_) layOutText();
    painter.setClipRect(inside);
    painter.setPen(fore_);
    painter.drawStaticText(inside.topLeft(), laidOut_);
}

void TextBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) layoutStale_ = true;
    QWidget::changeEvent(event);
}

void TextBox::resizeEvent(QResizeEvent* event) {
    layoutStale_ = true;
    QWidget::resizeEvent(event);
}

QRect TextBox::textRect() const {
    return rect().adjusted(kBorder + kMargin, kBorder + kMargin, -kBorder - kMargin, -kBorder);
}

void TextBox::layOutText() {
    QTextOption option(alignment_);
    option.setWrapMode(QTextOption::WordWrap);
    laidOut_.setTextFormat(Qt::PlainText);
    laidOut_.setTextOption(option);
    laidOut_.setTextWidth(textRect().width());
    laidOut_.setText(text_);
    laidOut_.prepare(QTransform(), font());
    layoutStale_ = false;
}

void TextBox::mousePressEvent(QMouseEvent* event) {
    if (!onEdit_) return QWidget::mousePressEvent(event);
    openEditor();
    const QPoint at = editor_->viewport()->mapFrom(this, event->position().toPoint());
    editor_->setTextCursor(editor_->cursorForPosition(at));
}

void TextBox::focusInEvent(QFocusEvent* event) {
    // Shift+Tab out of the editor lands on the box itself first: pass it on.
    if (leftBackwards_) {
        leftBackwards_ = false;
        focusPreviousChild();
        return;
    }
    if (onEdit_) openEditor();
    QWidget::focusInEvent(event);
}

bool TextBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_ && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A context menu or another window takes the focus only for a while.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            leftBackwards_ = QApplication::focusWidget() == this;
            closeEditor();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TextBox::openEditor() {
    if (!editor_) {
        editor_ = new QPlainTextEdit(this);
        editor_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        editor_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        editor_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        editor_->setTabChangesFocus(true);
        editor_->document()->setDocumentMargin(kMargin);
        QTextOption option = editor_->document()->defaultTextOption();
        option.setAlignment(alignment_);
        editor_->document()->setDefaultTextOption(option);
        QPalette palette = editor_->palette();
        palette.setColor(QPalette::Base, back_);
        palette.setColor(QPalette::Text, fore_);
        editor_->setPalette(palette);
        editor_->setAccessibleName(accessibleName());
        // Made late, the editor would come last in the tab chain; Tab leaves it for the control
        // after the box.
        setTabOrder(this, editor_);
        editor_->installEventFilter(this);
        connect(editor_, &QPlainTextEdit::textChanged, this, &TextBox::userEdited);
    }
    if (editing()) return;
    editor_->setGeometry(rect());
    fillEditor();
    editor_->show();
    editor_->setFocus(Qt::OtherFocusReason);
}

void TextBox::closeEditor() {
    if (editor_) editor_->hide();
    update();
}

void TextBox::fillEditor() {
    if (editor_->toPlainText() == text_) return;
    filling_ = true;
    editor_->setPlainText(text_);
    filling_ = false;
}

void TextBox::userEdited() {
    if (filling_) return;
    text_ = editor_->toPlainText();
    shown_ = gameForm(text_);
    const std::string edited = shown_;  // the game's answer may rewrite shown_ meanwhile
    onEdit_(edited);
}

}  // namespace ks::ui
