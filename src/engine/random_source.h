#pragma once

#include <algorithm>

#include "engine/sizes.h"

namespace ks {

// Uniform single-precision values in [0, 1). seed() mixes the seed into the current state: seeding
// twice with the same value, with values drawn in between, goes on with new values.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual void seed(float secondsSinceMidnight) = 0;
    virtual float next() = 0;
};

// The time of day in seconds since midnight, with the fraction.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual double secondsSinceMidnight() = 0;
};

// A number from 1 to 49 out of a value in [0, 1); clamped so that it can never reach 50.
constexpr int drawnNumber(float x) {
    const int whole = static_cast<int>(static_cast<double>(x) * kNumbers);
    return std::clamp(whole, 0, kNumbers - 1) + 1;
}

}  // namespace ks
