#include "game/messages.h"

#include "engine/prize_class_words.h"

namespace ks::messages {

std::string badQuota(int prizeClass) {
    return "Ungültiger Gewinn bei " +
           std::string(wordsOf(prizeClass).afterBei) + " !";
}

}  // namespace ks::messages
