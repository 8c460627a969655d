#pragma once

#include <QColor>
#include <QStaticText>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

class QPlainTextEdit;

namespace ks::ui {

// A sunken text box. It paints its text itself, because the draw rewrites many boxes hundreds of
// times a second; only while the user edits it does a real editor lie over it. Texts use "\r\n"
// between lines, as the game keeps them, and show them as plain line breaks.
class TextBox final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text)

  public:
    // Receives the whole text after every edit of the user, lines joined by "\r\n".
    using OnEdit = std::function<void(const std::string&)>;

    // Without onEdit the box is read-only.
    TextBox(QWidget* parent, Qt::Alignment alignment, OnEdit onEdit = {});

    // Both take effect only when they change what is shown.
    void showText(std::string_view gameText);
    void setColours(const QColor& fore, const QColor& back);

    QString text() const { return text_; }
    QColor back() const { return back_; }
    bool editing() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void openEditor();
    void closeEditor();
    void fillEditor();
    void userEdited();
    QRect textRect() const;
    void layOutText();

    OnEdit onEdit_;
    Qt::Alignment alignment_;
    std::string shown_;    // the text in the game's form
    QString text_;         // the same with plain line breaks
    QStaticText laidOut_;  // text_ laid out at its first repaint, then reused
    bool layoutStale_ = true;
    QColor fore_;
    QColor back_;
    QPlainTextEdit* editor_ = nullptr;  // made on the first edit, then kept
    bool filling_ = false;
    bool leftBackwards_ = false;
};

}  // namespace ks::ui
