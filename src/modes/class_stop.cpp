/*
 * Wanted only when the box is ticked and the caption reads a count above zero.
 */
#include "engine/number_text.h"
#include "modes/mode_command.h"

namespace ks::modes {

bool classStopWanted(std::string_view caption, bool ticked) {
    if (!ticked) return false;
    const auto count = text::readNumber(caption);
    return count && *count > 0;
}

}  // namespace ks::modes
