#pragma once

#include <ctime>

namespace ks::bench {

// One clock for the start-up probes and the process that starts them.
inline long long monotonicNanoseconds() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

}  // namespace ks::bench
