#pragma once

#include <string_view>

#include "game/control_id.h"

namespace ks {

// What the game needs from its surroundings besides random numbers and the clock.
class Host {
  public:
    virtual ~Host() = default;
    // A modal message with the text alone and one OK button; returns when the user has closed it.
    virtual void showMessage(std::string_view text) = 0;
    // Ends the program at once.
    virtual void exitProgram() = 0;
};

// Which property of a control changed.
enum class Prop : unsigned char { Text, Fore, Back, Enabled, Visible, Checked };

// The one path by which the widgets learn of a change. It is called only for real changes, after
// the model holds the new value.
class ChangeListener {
  public:
    virtual ~ChangeListener() = default;
    virtual void changed(Id control, Prop property) = 0;
};

}  // namespace ks
