#include "ui/windows/simplified_line.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace ks::ui {

namespace {

// The square of the distance of p from the segment a-b.
double squaredDistanceFromSegment(const QPointF& p, const QPointF& a, const QPointF& b) {
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t =
        length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0;
    const QPointF d = p - (a + t * ab);
    return QPointF::dotProduct(d, d);
}

}  // namespace

QPolygonF simplifiedLine(const QPolygonF& points, double tolerance) {
    const qsizetype n = points.size();
    if (n < 3) return points;
    std::vector<bool> keep(static_cast<std::size_t>(n), false);
    keep.front() = keep.back() = true;
    // Spans still to look at, by a stack of its own rather than recursion: a long zigzag would
    // otherwise go as deep as it has points.
    std::vector<std::pair<qsizetype, qsizetype>> spans{{0, n - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        double farthest = -1;
        qsizetype at = first;
        for (qsizetype i = first + 1; i < last; ++i) {
            const double d = squaredDistanceFromSegment(points[i], points[first], points[last]);
            if (d > farthest) {
                farthest = d;
                at = i;
            }
        }
        if (farthest <= tolerance * tolerance) continue;
        keep[static_cast<std::size_t>(at)] = true;
        spans.emplace_back(first, at);
        spans.emplace_back(at, last);
    }
    QPolygonF kept;
    for (qsizetype i = 0; i < n; ++i)
        if (keep[static_cast<std::size_t>(i)]) kept << points[i];
    return kept;
}

}  // namespace ks::ui
