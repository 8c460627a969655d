#pragma once

#include <QColor>
#include <QHash>
#include <QStaticText>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

#include "ui/main/bound_text.h"

namespace ks::ui {

class BoxEditor;

// A sunken text box. It paints its text itself, because the draw rewrites many boxes hundreds of
// times a second; an editable box holds an editor that takes the keyboard and lies over the box
// only while it has the focus. Texts use "\r\n" between lines, as the game keeps them, and show
// them as plain line breaks.
class TextBox final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text)

  public:
    // Receives the whole text after every edit of the user, lines joined by "\r\n".
    using OnEdit = std::function<void(const std::string&)>;

    TextBox(QWidget* parent, Qt::Alignment alignment);

    // Makes the box editable: Tab and clicks reach its editor, which speaks with the box's
    // accessible name, so name the box first.
    void makeEditable(OnEdit onEdit);

    // Both take effect only when they change what is shown.
    void showText(std::string_view gameText);
    void setColours(const QColor& fore, const QColor& back);

    QString text() const { return text_.text(); }
    QString spokenText() const { return text_.spoken(); }
    bool editing() const;
    // Where the text is drawn, and how it is aligned there.
    QRect textArea() const { return textRect(); }
    Qt::Alignment alignment() const { return alignment_; }
    // The editor of an editable box, null for a read-only one.
    QWidget* editor() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void openEditor();
    void closeEditor();
    enum class Fill { Silently, Audibly };
    void fillEditor(Fill fill);
    void userEdited();
    QRect insideRect() const;  // within the border
    QRect textRect() const;
    void updateInside();
    void layOutText();
    void forgetLayouts();

    OnEdit onEdit_;
    Qt::Alignment alignment_;
    BoundText text_;
    QStaticText laidOut_;                  // text_ laid out at its first repaint, then reused
    QHash<QString, QStaticText> layouts_;  // texts shown before, as laid out then
    bool layoutStale_ = true;
    QColor fore_;
    QColor back_;
    BoxEditor* editor_ = nullptr;
    bool filling_ = false;
    bool editorOpen_ = false;  // lies over the box, also while another window is active
};

}  // namespace ks::ui
