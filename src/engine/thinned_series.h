#pragma once

#include <cstdint>
#include <vector>

namespace ks {

// A series of any length kept for drawing in bounded memory. Consecutive values are pooled in
// buckets of equal width, each keeping the lowest, the highest and the last of its values, so a
// curve drawn from them shows every peak. When the buckets run out, neighbours are merged and the
// width doubles. The exact figures are the owner's business; these are points to draw.
class ThinnedSeries {
  public:
    struct Bucket {
        double low = 0;
        double high = 0;
        double last = 0;
    };

    explicit ThinnedSeries(std::size_t capacity = 1024);

    void add(double value);
    void clear();

    std::int64_t count() const { return count_; }
    // Values per bucket: bucket i holds values i * width() to (i + 1) * width() - 1, counted from
    // 0; the last bucket may hold fewer.
    std::int64_t width() const { return width_; }
    const std::vector<Bucket>& buckets() const { return buckets_; }

    // The buckets pooled further into at most `columns` columns across `span` values (at least
    // count()), as a chart with that many pixels can show them: each column keeps the lowest,
    // highest and last of its buckets, and the values from..to it covers, counted as buckets are.
    struct Column {
        double from = 0, to = 0;
        Bucket values;
    };
    std::vector<Column> columns(double span, int columns) const;

  private:
    void halve();

    std::size_t capacity_;
    std::int64_t width_ = 1;
    std::int64_t count_ = 0;
    std::vector<Bucket> buckets_;
};

}  // namespace ks
