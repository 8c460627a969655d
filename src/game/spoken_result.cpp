/*
 * Builds what a screen reader says after a key or the draw button is pressed, reading only texts
 * and visibility that the Game already shows. A key's result names the last filled cell, but only
 * when that cell holds the key's number. The draw result lists the six main numbers, the
 * Zusatzzahl, the highest prize notice shown (or "Kein Gewinn") and the winnings of this draw.
 */
#include "game/spoken_result.h"

#include "game/accessible_name.h"
#include "game/game.h"
#include "ticket/ticket.h"

namespace ks {

namespace {

// A number's text without the line breaks a box may hold after it.
std::string trimmed(const std::string& text) {
    // Trims both ends, unlike the end-only trim used for draw announcements.
    const auto first = text.find_first_not_of(" \r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \r\n") - first + 1);
}

std::string keyResult(const Game& game, int number) {
    for (int k = kCells - 1; k >= 0; --k) {
        const std::string& text = game.text(id::cell(k));
        if (text == ticket::textOf(0)) continue;
        // The last filled cell holds the key's number when the key filled it.
        if (text != ticket::textOf(number)) return {};
        return accessibleName(id::cell(k)) + ": " + text;
    }
    return {};
}

std::string drawResult(const Game& game) {
    // A first draw box whose text is no cell code gives nothing to say.
    if (ticket::codeOf(game.text(id::DrawBoxes.at(0))) == ticket::kOther) return {};
    std::string said = "Gezogen:";
    for (int box = 0; box < kMainNumbers; ++box)
        said += (box == 0 ? " " : ", ") + game.text(id::DrawBoxes.at(box));
    said += ". Zusatzzahl: " + game.text(id::DrawBoxes.at(kDrawBoxes - 1)) + ". ";
    bool won = false;
    // Goes from the highest class down and stops at the first visible notice.
    for (int cls = kPrizeClasses - 1; cls >= 0 && !won; --cls) {
        if (!game.control(id::notice(cls)).visible) continue;
        said += accessibleName(id::notice(cls)) + ", ";
        won = true;
    }
    if (!won) said += "Kein Gewinn, ";
    return said + "Gewinn in dieser Ziehung " + trimmed(game.text(id::DrawWinnings)) + " DM.";
}

}  // namespace

std::string spokenResult(const Game& game, Id pressed) {
    // Keys are indexed from 0, so key 0 enters the number 1.
    if (const auto key = id::Keys.indexOf(pressed)) return keyResult(game, *key + 1);
    if (pressed == id::DrawButton) return drawResult(game);
    return {};
}

}  // namespace ks
