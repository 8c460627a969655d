#pragma once

#include <string>
#include <string_view>

// Every message the game shows in a message box, word for word.
namespace ks::messages {

inline constexpr std::string_view kEmptyTicket = "Sie haben noch keine Zahlen getippt !";
inline constexpr std::string_view kIncompleteRow = "Unvollständige Reihe !";
inline constexpr std::string_view kDuplicate = "Vorsicht !  Doppelte Zahl";
inline constexpr std::string_view kBadStake = "Ungültiger Einsatz pro Spiel !";

// "Ungültiger Gewinn bei Drei Richtigen !": a quota that cannot be booked, named by the caption of
// its field (0 = three correct .. 5 = six correct).
std::string badQuota(int prizeClass);

}  // namespace ks::messages
