/*
 * Keeps the latest, best and worst balance marks and two thinned curves. record appends one draw,
 * and clear starts over.
 */
#include "engine/balance_history.h"

namespace ks {

void BalanceHistory::record(Currency balance, double expectedOfDraw) {
    const Mark mark{balance, curve_.count() + 1};
    latest_ = mark;
    // Strict comparisons keep the first draw that reached a record, so a later tie changes neither
    // best_ nor worst_.
    if (!best_ || balance > best_->balance) best_ = mark;
    if (!worst_ || balance < worst_->balance) worst_ = mark;
    curve_.add(balance.toDouble());
    expected_ += expectedOfDraw;
    expectedCurve_.add(expected_);
}

void BalanceHistory::clear() {
    latest_.reset();
    best_.reset();
    worst_.reset();
    curve_.clear();
    expected_ = 0;
    expectedCurve_.clear();
}

}  // namespace ks
