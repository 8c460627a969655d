#pragma once

#include <string_view>

namespace ks {

// Where the game says what a command brought, for a screen reader to speak without moving the
// focus: the number a key wrote, the result of a draw, why an automatic run stopped.
class Announcer {
  public:
    virtual ~Announcer() = default;
    virtual void announce(std::string_view text) = 0;
};

}  // namespace ks
