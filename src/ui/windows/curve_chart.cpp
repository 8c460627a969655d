#include "ui/windows/curve_chart.h"

#include "ui/windows/chart_frame.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "engine/calendar.h"
#include "engine/number_text.h"
#include "engine/thinned_series.h"
#include "ui/common/control_names.h"
#include "ui/common/fonts.h"
#include "ui/common/palette.h"
#include "ui/windows/simplified_line.h"
#include "ui/windows/value_range.h"

namespace ks::ui {

namespace {

constexpr int kMarginRight = 12;  // in logical pixels
constexpr int kTitleBand = 20;
constexpr int kLegendBand = 16;
constexpr int kSampleWidth = 22;  // a legend's sample of its line

}  // namespace

CurveChart::CurveChart(QWidget* parent, Texts texts, Format formatValue, Scale scale)
    : QWidget(parent), texts_(std::move(texts)), format_(std::move(formatValue)), scale_(scale) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(designFont(kSansFace, 8.25));
}

QPixmap CurveChart::picture() {
    return grab();
}

void CurveChart::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(QStringLiteral("Als Bild kopieren"),
                   [this] { QApplication::clipboard()->setPixmap(picture()); });
    menu.exec(event->globalPos());
}

void CurveChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintChartFrame(painter, *this, texts_.title, kTitleBand);
    const QFontMetricsF metrics(font());
    const bool logarithmic = scale_ == Scale::Logarithmic;

    const std::int64_t count = measured_ ? measured_->count() : 0;
    // At least one year wide, so the first weeks do not fill the whole chart.
    const double weeks = std::max<double>(static_cast<double>(count), calendar::kWeeksPerYear);

    // The value range: everything drawn, and 0 on a linear scale.
    ValueRange range(logarithmic);
    if (!logarithmic) range.include(0);
    for (const ThinnedSeries* s : {measured_, expected_})
        if (s)
            for (const ThinnedSeries::Bucket& b : s->buckets()) {
                range.include(b.low);
                range.include(b.high);
            }
    for (const BandPoint& p : band_)
        if (p.draw <= weeks) {
            range.include(p.low);
            range.include(p.high);
        }
    const std::vector<double> ticks = range.ticks();
    const auto tickText = [&](double t) { return format_(t, range.stepAt(t)); };

    // The margin left holds the widest value text.
    double labelWidth = metrics.horizontalAdvance(texts_.unit);
    for (const double t : ticks)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(tickText(t)));
    const double lineHeight = metrics.height();
    // The note wraps onto as many lines as it needs.
    const QRectF noteArea(8, 0, width() - 16, height());
    const double noteHeight =
        texts_.note.isEmpty()
            ? 0
            : metrics.boundingRect(noteArea, Qt::TextWordWrap, texts_.note).height() + 2;
    const double left = std::ceil(labelWidth) + 10;
    const double top =
        kTitleBand + kLegendBand + lineHeight * 1.5 + 2;  // the unit above the values
    const double bottom = height() - lineHeight - 4 - noteHeight;
    const QRectF plot(left, top, width() - left - kMarginRight, bottom - top);

    const auto xAt = [&](double week) { return plot.left() + plot.width() * week / weeks; };
    const auto yAt = [&](double value) {
        return plot.bottom() - plot.height() * range.position(value);
    };

    // Grid and value texts; the zero line stronger; the unit above the values.
    const QColor grid = chartGridColour();
    // Grid lines are one-pixel fills, which the raster engine draws far faster than lines.
    const auto across = [&](double y, const QColor& c) {
        painter.fillRect(QRectF(plot.left(), std::round(y), plot.width(), 1), c);
    };
    for (const double t : ticks) {
        across(yAt(t), !logarithmic && t == 0 ? color(ColorRole::WindowFrame) : grid);
        painter.setPen(color(ColorRole::WindowText));
        painter.drawText(QRectF(2, yAt(t) - lineHeight / 2, left - 6, lineHeight),
                         Qt::AlignRight | Qt::AlignVCenter, tickText(t));
    }
    painter.drawText(QRectF(2, plot.top() - lineHeight * 1.5 - 1, left - 6, lineHeight),
                     Qt::AlignRight | Qt::AlignVCenter, texts_.unit);
    // Years along the bottom, the axis named after the last.
    const double years = weeks / calendar::kWeeksPerYear;
    const double yearStep = niceStep(years, 5);  // fractions of a year in the first
    const QString yearsTitle = QStringLiteral("Jahre");
    const double titleWidth = metrics.horizontalAdvance(yearsTitle) + 6;
    for (double k = 0; k * yearStep <= years + 1e-9; ++k) {
        const double year = k * yearStep;
        const double at = xAt(year * calendar::kWeeksPerYear);
        painter.fillRect(QRectF(std::round(at), plot.top(), 1, plot.height()), grid);
        if (at + 15 > plot.right() - titleWidth && year > 0) continue;  // room for the title
        painter.setPen(color(ColorRole::WindowText));
        painter.drawText(QRectF(at - 30, plot.bottom() + 1, 60, lineHeight),
                         Qt::AlignHCenter | Qt::AlignTop,
                         qstr(text::formatNumber(std::round(year / yearStep) * yearStep)));
    }
    painter.setPen(color(ColorRole::WindowText));
    painter.drawText(QRectF(plot.right() - titleWidth, plot.bottom() + 1, titleWidth, lineHeight),
                     Qt::AlignRight | Qt::AlignTop, yearsTitle);
    if (noteHeight > 0)
        painter.drawText(QRectF(8, height() - noteHeight - 2, width() - 16, noteHeight),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, texts_.note);

    // The legend under the title: a sample of each line or band before its name.
    const QColor measuredColor = color(ColorRole::Desktop);
    QColor measuredFill = measuredColor;
    measuredFill.setAlpha(70);
    const QPen expectedPen(color(ColorRole::Expectation), 1.5, Qt::DashLine);
    const QColor typical = color(ColorRole::Typical);
    QColor typicalFill = typical;
    typicalFill.setAlpha(40);
    double legendX = 8;
    const double legendY = kTitleBand + kLegendBand / 2.0;
    const auto legend = [&](const QString& name, auto&& sample) {
        if (name.isEmpty()) return;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        sample(QRectF(legendX, legendY - 5, kSampleWidth, 10));
        painter.restore();
        legendX += kSampleWidth + 4;
        painter.setPen(color(ColorRole::WindowText));
        painter.drawText(QPointF(legendX, legendY + metrics.ascent() / 2 - 1), name);
        legendX += metrics.horizontalAdvance(name) + 12;
    };
    legend(texts_.measured, [&](QRectF r) {
        painter.fillRect(r, measuredFill);
        painter.setPen(QPen(measuredColor, 1.5));
        painter.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    });
    if (expected_)
        legend(texts_.expected, [&](QRectF r) {
            painter.setPen(expectedPen);
            painter.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        });
    if (!band_.empty()) {
        legend(texts_.middle, [&](QRectF r) {
            painter.setPen(QPen(typical, 1.5, Qt::DotLine));
            painter.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        });
        legend(texts_.band, [&](QRectF r) { painter.fillRect(r, typicalFill); });
    }

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(plot.adjusted(-1, -1, 1, 1));

    // Pooled to one column per device pixel: more points than pixels look no different, and
    // each costs the antialiased stroke its share.
    const int pixels = std::max(1, static_cast<int>(plot.width() * devicePixelRatioF()));
    // Points closer than a fifth of a device pixel to the line drawn are left out.
    const double tolerance = 0.2 / devicePixelRatioF();

    // The band of most players, and its middle, as far as the chart reaches.
    if (!band_.empty()) {
        QPolygonF area, middle;
        if (!logarithmic) {
            area << QPointF(xAt(0), yAt(0));
            middle << QPointF(xAt(0), yAt(0));
        }
        for (const BandPoint& p : band_) {
            if (p.draw > weeks) break;
            area << QPointF(xAt(p.draw), yAt(p.high));
            middle << QPointF(xAt(p.draw), yAt(p.middle));
        }
        for (auto p = band_.rbegin(); p != band_.rend(); ++p)
            if (p->draw <= weeks) area << QPointF(xAt(p->draw), yAt(p->low));
        painter.setPen(Qt::NoPen);
        painter.setBrush(typicalFill);
        painter.drawPolygon(area);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(typical, 1.5, Qt::DotLine));
        painter.drawPolyline(simplifiedLine(middle, tolerance));
    }

    const auto lineOf = [&](const ThinnedSeries& s, QPainterPath* spans,
                            std::optional<double> start) {
        QPolygonF line;
        const std::vector<ThinnedSeries::Column> columns = s.columns(weeks, pixels);
        if (start)
            line << QPointF(xAt(0), yAt(*start));
        else if (!columns.empty())
            line << QPointF(xAt(0), yAt(columns.front().values.last));
        for (const ThinnedSeries::Column& c : columns) {
            if (spans)
                spans->addRect(QRectF(QPointF(xAt(c.from), yAt(c.values.high)),
                                      QPointF(xAt(c.to), yAt(c.values.low)))
                                   .normalized());
            line << QPointF(xAt(c.to), yAt(c.values.last));
        }
        return simplifiedLine(line, tolerance);
    };
    if (expected_ && expected_->count() > 0) {
        painter.setPen(expectedPen);
        painter.drawPolyline(lineOf(*expected_, nullptr, 0.0));
    }
    if (!measured_ || count == 0) return;
    QPainterPath spans;
    const QPolygonF line =
        lineOf(*measured_, &spans, logarithmic ? std::nullopt : std::optional(0.0));
    // Upright rectangles on whole columns: no edge to smooth, and unsmoothed they fill faster.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillPath(spans, measuredFill);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(measuredColor, 1.5));
    painter.drawPolyline(line);
}

}  // namespace ks::ui
