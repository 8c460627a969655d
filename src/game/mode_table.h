#pragma once

#include <array>

#include "game/control_id.h"
#include "modes/mode_command.h"

namespace ks::modes {

// Which state of its controls a row of the table switches.
enum class Switched : std::uint8_t { Enabled, Checked };

struct Row {
    IdRange controls;
    Switched what;
    std::array<Switch, 4> byCommand;  // indexed by Command
};

// The control sets of the four commands, in the order a command applies them: the Manual command
// unticks the boxes before it disables them. Timer1 is enabled while it runs.
inline constexpr Switch K = Switch::Keep, On = Switch::On, Off = Switch::Off;
inline constexpr std::array<Row, 15> kTable{{
    //                                                    Manual Auto Start Stop
    {id::only(id::RunTimer), Switched::Enabled, {Off, K, On, Off}},
    {id::Checks, Switched::Checked, {Off, K, K, K}},
    {id::Checks, Switched::Enabled, {Off, On, K, K}},
    {id::Keys, Switched::Enabled, {On, On, Off, On}},
    {id::only(id::StartButton), Switched::Enabled, {Off, On, On, On}},
    {id::only(id::StopButton), Switched::Enabled, {Off, On, On, On}},
    {id::only(id::DrawButton), Switched::Enabled, {On, Off, Off, Off}},
    {id::only(id::ClearAll), Switched::Enabled, {On, On, Off, On}},
    {id::only(id::ClearLast), Switched::Enabled, {On, On, Off, On}},
    {id::only(id::ResetBalance), Switched::Enabled, {On, On, Off, On}},
    {id::only(id::SettingsButton), Switched::Enabled, {On, On, Off, On}},
    {id::only(id::GuideButton), Switched::Enabled, {On, On, Off, On}},
    {id::only(id::QuitButton), Switched::Enabled, {On, On, Off, On}},
    {id::only(id::StatisticsButton), Switched::Enabled, {On, K, Off, On}},
    {id::only(id::ResetStatistics), Switched::Enabled, {On, K, Off, On}},
}};

constexpr Switch switchFor(const Row& row, Command command) {
    return row.byCommand[static_cast<std::size_t>(command)];
}

}  // namespace ks::modes
