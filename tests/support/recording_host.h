#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/host.h"

namespace ks::testing {

// Records every message instead of showing it; onMessage runs "while the box is open".
class RecordingHost final : public Host {
  public:
    void showMessage(std::string_view text) override {
        messages.emplace_back(text);
        if (onMessage) onMessage(text);
    }
    void exitProgram() override { ++exits; }

    std::vector<std::string> messages;
    std::function<void(std::string_view)> onMessage;
    int exits = 0;
};

}  // namespace ks::testing
