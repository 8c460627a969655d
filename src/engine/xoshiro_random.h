#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "engine/random_source.h"

namespace ks {

// One step of the xoshiro256 state, shared by its ** and + scramblers.
inline void advanceXoshiro(std::array<std::uint64_t, 4>& state) {
    const std::uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = std::rotl(state[3], 45);
}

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
