#pragma once

#include <cstdint>
#include <string_view>

namespace ks::modes {

// The four mode commands; the controls each one switches are in game/mode_table.h.
enum class Command : std::uint8_t { Manual, Auto, Start, Stop };

// What a command does to one control: leave it, switch it on (enable, tick, start) or off.
enum class Switch : std::uint8_t { Keep, On, Off };

// The class stop check: run Stop when the class-count caption reads above 0 and its box is ticked.
bool classStopWanted(std::string_view caption, bool ticked);

}  // namespace ks::modes
