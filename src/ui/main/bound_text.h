#pragma once

#include <QString>
#include <string>
#include <string_view>

class QWidget;

namespace ks::ui {

// A text of the game ("\r\n" between lines) in the form on screen (plain line breaks).
QString screenForm(std::string_view gameText);
// What a screen reader reads of a text on screen: the text without its line breaks, and nothing
// for the "$" that the draw boxes show before the first draw, which stands for no number.
QString spokenForm(const QString& shown);
// Tells a screen reader the new text of a widget when what it reads of it changed; nothing while
// no reader listens or readers are kept quiet.
void tellSpokenChange(QWidget& owner, const QString& shownBefore, const QString& shownAfter);

// The text a widget shows of a control of the game, in the game's form ("\r\n" between lines)
// and in the form on screen (plain line breaks). Screen readers hear of it only when the text
// really changes; repainting is the widget's own business.
class BoundText {
  public:
    explicit BoundText(const QString& initial = {});

    // Takes the game's text; false when the widget shows it already.
    bool show(std::string_view gameText, QWidget& owner);
    // Takes what the user typed, in the form on screen; returns it in the game's form.
    std::string edit(const QString& edited, QWidget& owner);

    const QString& text() const { return text_; }
    QString spoken() const { return spokenForm(text_); }

  private:
    void replace(const QString& text, QWidget& owner);

    std::string game_;
    QString text_;
};

}  // namespace ks::ui
