/*
 * Builds the two quota messages by putting the prize class's words after "bei", e.g. class 0 gives
 * "Drei Richtigen".
 */
#include "game/messages.h"

#include "engine/prize_class_words.h"

namespace ks::messages {

std::string badQuota(int prizeClass) {
    return "Ungültige Gewinnquote bei " + std::string(wordsOf(prizeClass).afterBei) + " !";
}

std::string quotaTooHigh(int prizeClass) {
    return "Gewinnquote zu hoch bei " + std::string(wordsOf(prizeClass).afterBei) + " !";
}

}  // namespace ks::messages
