#include "ui/windows/curve_chart.h"

#include "ui/windows/chart_frame.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "engine/calendar.h"
#include "engine/thinned_series.h"
#include "ui/common/fonts.h"
#include "ui/common/palette.h"

namespace ks::ui {

namespace {

constexpr int kMarginLeft = 64;  // room for the value texts, in logical pixels
constexpr int kMarginRight = 10;
constexpr int kMarginTop = 22;     // the title
constexpr int kMarginBottom = 18;  // the years

// A step of 1, 2 or 5 times a power of ten that divides the range into about `parts` parts.
double niceStep(double range, int parts) {
    const double raw = range / parts;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0})
        if (m * power >= raw) return m * power;
    return 10 * power;
}

}  // namespace

CurveChart::CurveChart(QWidget* parent, QString title, Format formatValue, Scale scale)
    : QWidget(parent), title_(std::move(title)), format_(std::move(formatValue)), scale_(scale) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(designFont(kSansFace, 8.25));
}

void CurveChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintChartFrame(painter, *this, title_, kMarginTop);

    const QRectF plot(kMarginLeft, kMarginTop, width() - kMarginLeft - kMarginRight,
                      height() - kMarginTop - kMarginBottom);
    const std::int64_t count = series_ ? series_->count() : 0;
    // At least one year wide, so the first weeks do not fill the whole chart.
    const double weeks = std::max<double>(static_cast<double>(count), calendar::kWeeksPerYear);

    // Values are placed on the chart's scale: as they are, or as their logarithm.
    const bool logarithmic = scale_ == Scale::Logarithmic;
    const auto scaled = [logarithmic](double v) {
        return logarithmic ? std::log10(std::max(v, 1e-4)) : v;
    };
    bool empty = true;
    double low = 0, high = 0;
    const auto include = [&](double v) {
        low = empty ? v : std::min(low, v);
        high = empty ? v : std::max(high, v);
        empty = false;
    };
    if (!logarithmic) include(0);
    if (series_) {
        for (const ThinnedSeries::Bucket& b : series_->buckets()) {
            include(scaled(b.low));
            include(scaled(b.high));
        }
    }
    if (slope_) include(scaled(*slope_ * static_cast<double>(count)));
    if (empty) include(0);
    if (high - low < 1e-9) high = low + 1;
    const double step = logarithmic ? 1 : niceStep(high - low, 4);
    low = std::floor(low / step) * step;
    high = std::ceil(high / step) * step;

    const auto xAt = [&](double week) { return plot.left() + plot.width() * week / weeks; };
    const auto yAt = [&](double value) {
        return plot.bottom() - plot.height() * (scaled(value) - low) / (high - low);
    };

    // Grid and value texts; the zero line stronger.
    QColor grid = color(ColorRole::WindowFrame);
    grid.setAlpha(60);
    for (double at = low; at <= high + step / 2; at += step) {
        const double v = logarithmic ? std::pow(10.0, at) : (std::abs(at) < step / 2 ? 0.0 : at);
        painter.setPen(QPen(!logarithmic && v == 0 ? color(ColorRole::WindowFrame) : grid, 1));
        painter.drawLine(QPointF(plot.left(), yAt(v)), QPointF(plot.right(), yAt(v)));
        painter.setPen(color(ColorRole::WindowText));
        painter.drawText(QRectF(2, yAt(v) - 8, kMarginLeft - 6, 16),
                         Qt::AlignRight | Qt::AlignVCenter, format_(v));
    }
    // Years along the bottom.
    const double years = weeks / calendar::kWeeksPerYear;
    const double yearStep = std::max(1.0, niceStep(years, 5));
    for (double year = 0; year <= years + 1e-9; year += yearStep) {
        const double at = xAt(year * calendar::kWeeksPerYear);
        painter.setPen(grid);
        painter.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
        painter.setPen(color(ColorRole::WindowText));
        painter.drawText(QRectF(at - 30, plot.bottom() + 1, 60, kMarginBottom - 2),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(year, 'f', 0));
    }

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(plot.adjusted(-1, -1, 1, 1));
    if (slope_) {
        QPen dashed(color(ColorRole::Expectation), 1.5, Qt::DashLine);
        painter.setPen(dashed);
        painter.drawLine(
            QPointF(xAt(0), yAt(0)),
            QPointF(xAt(static_cast<double>(count)), yAt(*slope_ * static_cast<double>(count))));
    }
    if (!series_ || count == 0) return;

    // Bucket i stands for the weeks i * width + 1 to (i + 1) * width.
    const auto bucketWidth = static_cast<double>(series_->width());
    const auto& buckets = series_->buckets();
    QPainterPath band, line;
    line.moveTo(xAt(0), yAt(logarithmic ? buckets.front().last : 0));
    for (std::size_t i = 0; i < buckets.size(); ++i) {
        const double from = static_cast<double>(i) * bucketWidth;
        const double to = std::min(from + bucketWidth, static_cast<double>(count));
        band.addRect(
            QRectF(QPointF(xAt(from), yAt(buckets[i].high)), QPointF(xAt(to), yAt(buckets[i].low)))
                .normalized());
        line.lineTo(xAt(to), yAt(buckets[i].last));
    }
    QColor fill = color(ColorRole::Desktop);
    fill.setAlpha(70);
    painter.fillPath(band, fill);
    painter.setPen(QPen(color(ColorRole::Desktop), 1.5));
    painter.drawPath(line);
}

}  // namespace ks::ui
