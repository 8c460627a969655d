#include "game/messages.h"

#include "engine/ledger.h"

namespace ks::messages {

std::string badQuota(int prizeClass) {
    return "Ungültiger Gewinn bei " +
           std::string(ledger::kQuotaLabels[static_cast<std::size_t>(prizeClass)]) + " !";
}

}  // namespace ks::messages
