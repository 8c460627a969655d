#pragma once

#include <array>
#include <cstdint>

#include "engine/random_source.h"

namespace ks {

// xoshiro256** with its state taken from the operating system's entropy, so two starts of the
// program never share a sequence.
class XoshiroRandom final : public RandomSource {
  public:
    XoshiroRandom();
    explicit XoshiroRandom(std::uint64_t seedValue);  // repeatable, for benchmarks

    void seed(float secondsSinceMidnight) override;
    float next() override;

  private:
    std::uint64_t nextBits();
    std::array<std::uint64_t, 4> state_{};
};

// The local time of day.
class SystemClock final : public Clock {
  public:
    double secondsSinceMidnight() override;
};

}  // namespace ks
