#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ks::modes {

enum class Command : std::uint8_t { Manual, Auto, Start, Stop };

// What a command does to one control: leave it, switch it on (enable, tick, start) or off.
enum class Switch : std::uint8_t { Keep, On, Off };

// The controls that the mode commands switch.
enum class Target : std::uint8_t {
    Timer,            // Timer1 runs
    ChecksTicked,     // Check1 to Check6 ticked
    ChecksEnabled,    // Check1 to Check6 enabled
    Keypad,           // Command1 to Command49
    StartButton,      // Command50
    StopButton,       // Command53
    DrawButton,       // Command55
    ClearAll,         // Command51
    ClearLast,        // Command56
    BalanceReset,     // Command52
    Settings,         // Command58
    Manual,           // Command57
    Quit,             // Command54
    Statistics,       // Command60
    StatisticsReset,  // Command62
};

struct Row {
    Target target;
    std::array<Switch, 4> byCommand;  // indexed by Command
};

// The control sets of the four commands, in the order a command applies them: the Manual command
// unticks the boxes before it disables them.
inline constexpr Switch K = Switch::Keep, On = Switch::On, Off = Switch::Off;
inline constexpr std::array<Row, 15> kTable{{
    //                         Manual Auto Start Stop
    {Target::Timer, {Off, K, On, Off}},
    {Target::ChecksTicked, {Off, K, K, K}},
    {Target::ChecksEnabled, {Off, On, K, K}},
    {Target::Keypad, {On, On, Off, On}},
    {Target::StartButton, {Off, On, On, On}},
    {Target::StopButton, {Off, On, On, On}},
    {Target::DrawButton, {On, Off, Off, Off}},
    {Target::ClearAll, {On, On, Off, On}},
    {Target::ClearLast, {On, On, Off, On}},
    {Target::BalanceReset, {On, On, Off, On}},
    {Target::Settings, {On, On, Off, On}},
    {Target::Manual, {On, On, Off, On}},
    {Target::Quit, {On, On, Off, On}},
    {Target::Statistics, {On, K, Off, On}},
    {Target::StatisticsReset, {On, K, Off, On}},
}};

constexpr Switch switchFor(const Row& row, Command command) {
    return row.byCommand[static_cast<std::size_t>(command)];
}

// The class stop check: run Stop when the class-count caption reads above 0 and its box is ticked.
bool classStopWanted(std::string_view caption, bool ticked);

}  // namespace ks::modes
