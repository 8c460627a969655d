#pragma once

#include <optional>
#include <vector>

namespace ks::ui {

// A step of 1, 2 or 5 times a power of ten that divides the range into about `parts` parts.
double niceStep(double range, int parts);

// The values a chart must show, widened to round ticks: steps of 1, 2 or 5 times a power of ten
// on a linear scale, powers of ten (and 2 and 5 times them within one tenfold) on a logarithmic
// one. Plain arithmetic, so the charts' scales are tested without painting.
class ValueRange {
  public:
    explicit ValueRange(bool logarithmic) : logarithmic_(logarithmic) {}

    void include(double value);
    // For counts: no step below 1.
    void setSmallestStep(double step) {
        smallestStep_ = step;
        bounds_.reset();
    }
    // From the lowest to the highest, each a round value; the first and last enclose every value.
    std::vector<double> ticks() const;
    // The step that decides how many decimals the tick at this value needs.
    double stepAt(double tick) const;
    // Where a value lies between the first tick (0) and the last (1).
    double position(double value) const;

  private:
    struct Bounds {
        double low, high, step;
    };
    const Bounds& bounds() const;
    Bounds computeBounds() const;
    double scaled(double value) const;

    bool logarithmic_;
    bool empty_ = true;
    // As given: the scale is monotonic, so the logarithm is taken of these two only.
    double low_ = 0, high_ = 0;
    double smallestStep_ = 0;
    // Worked out on first use after a change: a chart asks for every point it draws.
    mutable std::optional<Bounds> bounds_;
};

}  // namespace ks::ui
