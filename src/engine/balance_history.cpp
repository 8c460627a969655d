#include "engine/balance_history.h"

namespace ks {

void BalanceHistory::record(Currency balance) {
    const Mark mark{balance, curve_.count() + 1};
    latest_ = mark;
    if (!best_ || balance > best_->balance) best_ = mark;
    if (!worst_ || balance < worst_->balance) worst_ = mark;
    curve_.add(balance.toDouble());
}

void BalanceHistory::clear() {
    latest_.reset();
    best_.reset();
    worst_.reset();
    curve_.clear();
}

}  // namespace ks
