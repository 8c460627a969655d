#include "ui/main/box_editor.h"

#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

namespace ks::ui {

namespace {
constexpr int kRingWidth = 2;
}

int firstFilledLine(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (!lines[i].trimmed().isEmpty()) return static_cast<int>(i);
    return 0;
}

BoxEditor::BoxEditor(QWidget* parent, Qt::Alignment alignment) : QPlainTextEdit(parent) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    document()->setDocumentMargin(1);
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
    // The boxes are one line high: a plain text editor scrolls by lines, and the value's line is
    // the one to see, wherever the cursor is.
    // The editor scrolls with its signals blocked, so look after every change of the view.
    connect(this, &QPlainTextEdit::updateRequest, this, &BoxEditor::keepValueLineInView);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &BoxEditor::keepValueLineInView);
}

void BoxEditor::keepValueLineInView() {
    const int line = firstFilledLine(toPlainText());
    if (verticalScrollBar()->value() != line) verticalScrollBar()->setValue(line);
}

void BoxEditor::keyPressEvent(QKeyEvent* event) {
    QPlainTextEdit::keyPressEvent(event);
    keepValueLineInView();
}

bool BoxEditor::canInsertFromMimeData(const QMimeData* source) const {
    return source && source->hasText();
}

// Qt 6.4's QWidgetTextControl::insertFromMimeData() reads the first of the data's formats without
// looking whether there is one: a paste from an empty X11 clipboard, or a drop of data without
// any format, reads past the end of an empty list. Only text comes in, through the cursor.
void BoxEditor::insertFromMimeData(const QMimeData* source) {
    if (!canInsertFromMimeData(source)) return;
    QTextCursor cursor = textCursor();
    cursor.insertText(source->text());  // over the selection, as a typed key would be
    setTextCursor(cursor);
}

// The ring lies on the frame, which the editor repaints only when told.
void BoxEditor::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    update();
}

void BoxEditor::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    update();
}

bool BoxEditor::event(QEvent* event) {
    const bool handled = QPlainTextEdit::event(event);
    // The frame is painted on the editor itself, around its viewport: the ring goes over it.
    if (event->type() == QEvent::Paint && hasFocus()) {
        QPainter painter(this);
        QPen pen(palette().color(QPalette::Active, QPalette::Highlight), kRingWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.drawRect(QRectF(rect()).adjusted(kRingWidth / 2.0, kRingWidth / 2.0,
                                                 -kRingWidth / 2.0, -kRingWidth / 2.0));
    }
    return handled;
}

}  // namespace ks::ui
