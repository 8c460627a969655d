// The charts' curves thinned to the points that show.
#include "ui/windows/simplified_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace ks::ui {
namespace {

// How far the point lies from the nearest segment of the line.
double gapTo(const QPolygonF& line, const QPointF& p) {
    double nearest = 1e9;
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QPointF a = line[i - 1], ab = line[i] - a;
        const double t =
            std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
        const QPointF d = p - (a + t * ab);
        nearest = std::min(nearest, std::hypot(d.x(), d.y()));
    }
    return nearest;
}

TEST(SimplifiedLine, KeepsTheEndsAndEveryPointFartherThanTheTolerance) {
    QPolygonF straight, walk;
    double y = 0;
    for (int i = 0; i < 500; ++i) {
        straight << QPointF(i, 100 - 0.3 * i);
        y += std::sin(i * 12.9898) * 3;  // a random walk, as the balance goes
        walk << QPointF(i, y);
    }
    const QPolygonF line = simplifiedLine(straight, 0.25);
    ASSERT_EQ(line.size(), 2);
    EXPECT_EQ(line.front(), straight.front());
    EXPECT_EQ(line.back(), straight.back());

    const QPolygonF thinned = simplifiedLine(walk, 0.25);
    EXPECT_LT(thinned.size(), walk.size());
    EXPECT_EQ(thinned.front(), walk.front());
    EXPECT_EQ(thinned.back(), walk.back());
    for (const QPointF& p : walk) EXPECT_LE(gapTo(thinned, p), 0.25 + 1e-9) << p.x();

    // A peak of a single point stays, however narrow.
    QPolygonF spike{{0, 0}, {1, 0}, {2, 5}, {3, 0}, {4, 0}};
    EXPECT_TRUE(simplifiedLine(spike, 0.25).contains(QPointF(2, 5)));
    EXPECT_EQ(simplifiedLine(QPolygonF{{0, 0}, {1, 1}}, 0.25).size(), 2);
    EXPECT_TRUE(simplifiedLine(QPolygonF{}, 0.25).isEmpty());
}

}  // namespace
}  // namespace ks::ui
