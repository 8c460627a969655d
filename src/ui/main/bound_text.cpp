/*
 * Converts texts between the game's form, with "\r\n" between lines, and the form on screen, and
 * tells a screen reader of a change only when what it reads differs. BoundText keeps both forms of
 * one widget's text side by side. show() takes the game's text and edit() takes typed text, and
 * both end in replace(), which swaps the shown text and reports the change.
 */
#include "ui/main/bound_text.h"

#include <QAccessible>
#include <QWidget>
#include <utility>

#include "ui/common/accessible_text.h"
#include "ui/common/reader_updates.h"

namespace ks::ui {

QString screenForm(std::string_view gameText) {
    QString text = QString::fromUtf8(gameText.data(), static_cast<qsizetype>(gameText.size()));
    // Only "\r\n" pairs are turned into "\n"; a lone "\r" stays in the shown text.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

QString spokenForm(const QString& shown) {
    const QString trimmed = shown.trimmed();
    return trimmed == QLatin1String("$") ? QString() : trimmed;
}

void tellSpokenChange(QWidget& owner, const QString& shownBefore, const QString& shownAfter) {
    if (!QAccessible::isActive() || ReaderUpdates::quiet()) return;  // spares a run the forms
    const QString before = spokenForm(shownBefore);
    const QString after = spokenForm(shownAfter);
    if (after != before) tellReaderTextChanged(owner, before, after);
}

namespace {

std::string gameForm(QString text) {
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text.toStdString();
}

}  // namespace

BoundText::BoundText(const QString& initial) : game_(gameForm(initial)), text_(initial) {}

bool BoundText::show(std::string_view gameText, QWidget& owner) {
    // Compared in the game's form, so handing in the same text again reports nothing.
    if (gameText == game_) return false;
    game_.assign(gameText);
    replace(screenForm(gameText), owner);
    return true;
}

std::string BoundText::edit(const QString& edited, QWidget& owner) {
    game_ = gameForm(edited);
    replace(edited, owner);
    return game_;
}

void BoundText::replace(const QString& text, QWidget& owner) {
    // The old text is kept so that what a reader hears before and after can be compared.
    const QString before = std::exchange(text_, text);
    tellSpokenChange(owner, before, text_);
}

}  // namespace ks::ui
