#pragma once

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "engine/random_source.h"

namespace ks::testing {

// Yields values that draw exactly the numbers queued, in order.
class ScriptedRandom final : public RandomSource {
  public:
    void queue(std::initializer_list<int> numbers) { numbers_.insert(numbers_.end(), numbers); }
    void queue(const std::vector<int>& numbers) {
        numbers_.insert(numbers_.end(), numbers.begin(), numbers.end());
    }
    void seed(float) override { ++seeds; }
    float next() override {
        if (numbers_.empty()) throw std::logic_error("script ran out of numbers");
        const int n = numbers_.front();
        numbers_.pop_front();
        // For n = 7: (7 - 0.5) / 49 ≈ 0.1327, inside [6/49, 7/49).
        return (static_cast<float>(n) - 0.5f) / 49.0f;
    }
    bool exhausted() const { return numbers_.empty(); }
    int seeds = 0;

  private:
    std::deque<int> numbers_;
};

class FixedClock final : public Clock {
  public:
    double secondsSinceMidnight() override { return 43200.25; }
};

}  // namespace ks::testing
