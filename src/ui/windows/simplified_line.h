#pragma once

#include <QPolygonF>

namespace ks::ui {

// The polyline with the points left out that lie within `tolerance` of the line between the
// points kept around them (Douglas-Peucker): a curve of hundreds of points that runs nearly
// straight draws the same with a few, and an antialiased, dashed stroke costs by the point.
QPolygonF simplifiedLine(const QPolygonF& points, double tolerance);

}  // namespace ks::ui
