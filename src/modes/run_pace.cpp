#include "modes/run_pace.h"

namespace ks::modes {

using std::chrono::milliseconds;

std::chrono::nanoseconds SteadyClock::now() const {
    return std::chrono::steady_clock::now().time_since_epoch();
}

RunPace::RunPace(const MonotonicClock& clock, Settings settings)
    : clock_(&clock), settings_(settings) {}

void RunPace::start() {
    next_ = clock_->now() + settings_.slot;
}

void RunPace::beginTick() {
    const Duration now = clock_->now();
    if (now - next_ > settings_.stallLimit) next_ = now;
    next_ += settings_.slot;
}

milliseconds RunPace::timerInterval() const {
    const Duration left = next_ - clock_->now();
    if (left <= settings_.pollWindow) return milliseconds(0);
    // Round down: the event loop wakes a little after the time asked for, and what is then
    // left of the slot is waited out by the next answer.
    const auto whole = std::chrono::floor<milliseconds>(left);
    return whole.count() > 0 ? whole : milliseconds(1);
}

}  // namespace ks::modes
