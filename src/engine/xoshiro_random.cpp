/*
 * Supplies the game's random numbers with xoshiro256**, its four-word state filled either from the
 * operating system's entropy or from one seed spread by splitMix. nextBits yields 64 bits per
 * step, and next keeps the top 24 of them as a float. seed stirs a time of day into the running
 * state, and SystemClock gives that time as local seconds since midnight.
 */
#include "engine/xoshiro_random.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <ctime>
#include <random>

namespace ks {

namespace {

std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void fillState(std::array<std::uint64_t, 4>& state, std::uint64_t seedValue) {
    for (auto& word : state) word = splitMix(seedValue);
}

}  // namespace

// Each word joins two 32-bit draws from the device. An all-zero state would stay zero under every
// step, so that case falls back to seed 1.
XoshiroRandom::XoshiroRandom() {
    std::random_device entropy;
    for (auto& word : state_) word = (std::uint64_t{entropy()} << 32) ^ entropy();
    if (std::all_of(state_.begin(), state_.end(), [](auto w) { return w == 0; }))
        fillState(state_, 1);
}

XoshiroRandom::XoshiroRandom(std::uint64_t seedValue) {
    fillState(state_, seedValue);
}

void XoshiroRandom::seed(float secondsSinceMidnight) {
    // Mix the time into the running state instead of restarting a fixed sequence.
    std::uint64_t mix = std::bit_cast<std::uint32_t>(secondsSinceMidnight) ^ nextBits();
    // Each word is xored with its own splitMix value of the mix. The mix is the time's bit pattern
    // xored with the next output, so the same time never gives the same state twice in a row.
    for (auto& word : state_) word ^= splitMix(mix);
    if (std::all_of(state_.begin(), state_.end(), [](auto w) { return w == 0; }))
        fillState(state_, mix);
}

float XoshiroRandom::next() {
    // The top 24 bits give every float in [0, 1) with a step of 2^-24, never 1.
    return static_cast<float>(nextBits() >> 40) * 0x1.0p-24f;
}

std::uint64_t XoshiroRandom::nextBits() {
    const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
    advanceXoshiro(state_);
    return result;
}

double SystemClock::secondsSinceMidnight() {
    const double now =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    const auto seconds = static_cast<std::time_t>(now);
    std::tm local{};
    // localtime_r gives the local hour, minute and second, and midnight is the whole seconds minus
    // these. At 13:05:30.25 this gives 46800 + 300 + 30, plus the fraction, which is 47130.25.
    localtime_r(&seconds, &local);
    const double midnight = static_cast<double>(seconds) -
                            (local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec);
    return now - midnight;
}

}  // namespace ks
