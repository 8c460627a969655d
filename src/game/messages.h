#pragma once

#include <string>
#include <string_view>

// Every message the game shows in a message box, word for word.
namespace ks::messages {

inline constexpr std::string_view kEmptyTicket = "Sie haben noch keine Zahlen getippt !";
inline constexpr std::string_view kIncompleteRow = "Unvollständige Reihe !";
inline constexpr std::string_view kDuplicate = "Vorsicht !  Doppelte Zahl";
inline constexpr std::string_view kBadStake = "Ungültiger Einsatz pro Spiel !";

// A quota that cannot be booked, named by the caption of its field (0 = three correct .. 5 = six
// correct): "Ungültige Gewinnquote bei Drei Richtigen !" when it is no number,
// "Gewinnquote zu hoch bei Drei Richtigen !" when a win at it could overflow the balance.
std::string badQuota(int prizeClass);
std::string quotaTooHigh(int prizeClass);

}  // namespace ks::messages
