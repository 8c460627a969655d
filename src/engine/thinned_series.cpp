/*
 * Keeps a running series in at most `capacity_` buckets. add extends the last bucket or opens a
 * new one. When all buckets are full, halve merges neighbours and doubles their width. columns
 * pools the buckets again for a chart of a given width.
 */
#include "engine/thinned_series.h"

#include <algorithm>

namespace ks {

// At least 2 buckets, and an even number.
ThinnedSeries::ThinnedSeries(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 2)) {
    capacity_ -= capacity_ % 2;  // halving pairs the buckets
    buckets_.reserve(capacity_);
}

void ThinnedSeries::add(double value) {
    // Buckets are halved only when the next value would need a new bucket and none is free.
    const bool lastFull = count_ % width_ == 0;
    if (lastFull && buckets_.size() == capacity_) halve();
    // Checked again after halving. With an even capacity, count_ is still a multiple of the
    // doubled width. For example, capacity 4: the fifth value halves the buckets to 2 of width 2,
    // and 4 % 2 == 0 opens a third bucket.
    if (count_ % width_ == 0) {
        buckets_.push_back({value, value, value});
    } else {
        Bucket& b = buckets_.back();
        b.low = std::min(b.low, value);
        b.high = std::max(b.high, value);
        b.last = value;
    }
    ++count_;
}

void ThinnedSeries::clear() {
    buckets_.clear();
    width_ = 1;
    count_ = 0;
}

std::vector<ThinnedSeries::Column> ThinnedSeries::columns(double span, int columns) const {
    std::vector<Column> pooled;
    if (buckets_.empty() || columns < 1) return pooled;
    // The span is at least the count, so no column lies past the series.
    span = std::max(span, static_cast<double>(count_));
    const auto bucketWidth = static_cast<double>(width_);
    const auto total = static_cast<double>(count_);
    int column = -1;
    for (std::size_t i = 0; i < buckets_.size(); ++i) {
        const double from = static_cast<double>(i) * bucketWidth;
        const double to = std::min(from + bucketWidth, total);
        const Bucket& b = buckets_[i];
        // The column in which the bucket ends; the last value ends in the last column.
        const int at = std::min(columns - 1, static_cast<int>(to / span * columns));
        if (at != column) {
            pooled.push_back({from, to, b});
            column = at;
            continue;
        }
        Column& c = pooled.back();
        c.to = to;
        // Lows and highs are pooled, and `last` comes from the latest bucket.
        c.values = {std::min(c.values.low, b.low), std::max(c.values.high, b.high), b.last};
    }
    return pooled;
}

// Only ever called when every bucket is full, so each merged pair is a full bucket again.
void ThinnedSeries::halve() {
    for (std::size_t i = 0; i < buckets_.size() / 2; ++i) {
        const Bucket& a = buckets_[2 * i];
        const Bucket& b = buckets_[2 * i + 1];
        buckets_[i] = {std::min(a.low, b.low), std::max(a.high, b.high), b.last};
    }
    buckets_.resize(buckets_.size() / 2);
    // Each bucket now covers twice as many values, so positions from width() stay correct.
    width_ *= 2;
}

}  // namespace ks
