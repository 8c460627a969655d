/*
 * Collects the lowest and highest finite value a chart shows and derives round bounds and ticks
 * from them, on a linear or a base-ten logarithmic scale. bounds() works the bounds out on first
 * use and caches them. include and setSmallestStep clear that cache; ticks, stepAt and position
 * all read it.
 */
#include "ui/windows/value_range.h"

#include <algorithm>
#include <cmath>

namespace ks::ui {

namespace {
// On a logarithmic scale, zero and negative values have no logarithm, so they are drawn at this
// value instead.
constexpr double kSmallest = 1e-4;  // the logarithmic scale's floor
}

// The raw part is rounded up to 1, 2, 5 or 10 times its power of ten. Range 37 in 4 parts: raw
// 9,25, power 1, none of 1, 2 or 5 reaches it, so 10. Range 8: raw 2, so 2. The 1e-12 keeps a raw
// a hair above 2 from jumping to 5.
double niceStep(double range, int parts) {
    const double raw = range / parts;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0})
        if (m * power >= raw * (1 - 1e-12)) return m * power;
    return 10 * power;
}

double ValueRange::scaled(double value) const {
    return logarithmic_ ? std::log10(std::max(value, kSmallest)) : value;
}

void ValueRange::include(double value) {
    if (!std::isfinite(value)) return;
    low_ = empty_ ? value : std::min(low_, value);
    high_ = empty_ ? value : std::max(high_, value);
    empty_ = false;
    // The cached bounds are cleared so the next read recomputes them.
    bounds_.reset();
}

const ValueRange::Bounds& ValueRange::bounds() const {
    if (!bounds_) bounds_ = computeBounds();
    return *bounds_;
}

ValueRange::Bounds ValueRange::computeBounds() const {
    // With no value the range starts from 0: the logarithmic scale then spans 1 to 10.
    double low = empty_ ? 0 : scaled(low_), high = empty_ ? 0 : scaled(high_);
    if (logarithmic_) {
        low = std::floor(low);
        // At least one decade. Values 3 and 7 have logarithms 0,48 and 0,85, which give bounds 0
        // and 1, and so the ticks 1, 2, 5 and 10.
        high = std::max(std::ceil(high), low + 1);
        return {low, high, 1};
    }
    // A single value gets a width of 1. Only 5: niceStep(1, 4) is 0,5, and the bounds are 5 and 6;
    // with a smallest step of 1 the step is 1.
    if (high - low < 1e-9) high = low + 1;
    const double step = std::max(niceStep(high - low, 4), smallestStep_);
    // The 1e-9 nudges keep a bound already on a step from being pushed a step outward by rounding.
    // For 3 to 37 the step is 10 and the bounds are 0 and 40.
    return {std::floor(low / step + 1e-9) * step, std::ceil(high / step - 1e-9) * step, step};
}

std::vector<double> ValueRange::ticks() const {
    const Bounds& b = bounds();
    std::vector<double> ticks;
    if (logarithmic_) {
        const bool short_ = b.high - b.low <= 1;  // within one tenfold: 2 and 5 times it too
        for (double decade = b.low; decade <= b.high + 1e-9; ++decade) {
            const double at = std::pow(10.0, decade);
            ticks.push_back(at);
            // The top decade gets no 2 and 5 times, since those lie above the upper bound.
            if (short_ && decade < b.high - 1e-9) {
                ticks.push_back(2 * at);
                ticks.push_back(5 * at);
            }
        }
        return ticks;
    }
    // Whole multiples of the step, so 0 is exactly 0 and no step drifts.
    const auto first = std::llround(b.low / b.step), last = std::llround(b.high / b.step);
    for (auto k = first; k <= last; ++k) ticks.push_back(static_cast<double>(k) * b.step);
    return ticks;
}

double ValueRange::stepAt(double tick) const {
    // On a logarithmic scale this is the power of ten at or below the tick: 50 gives 10, and 0,2
    // gives 0,1.
    if (!logarithmic_) return bounds().step;
    return std::pow(10.0, std::floor(std::log10(std::max(tick, kSmallest)) + 1e-9));
}

double ValueRange::position(double value) const {
    const Bounds& b = bounds();
    // On a logarithmic scale the position is counted in decades: with bounds 0 and 2, the value 10
    // lies at 0,5.
    return (scaled(value) - b.low) / (b.high - b.low);
}

}  // namespace ks::ui
