/*
 * Paints the 49 draw counts as a bar chart: a framed title, a left axis of round count ticks, a
 * legend, one bar per number and a dashed line at the expected count. paintEvent() works out the
 * whole layout again from the font and the widget's size on every paint, using counts_ as last
 * given by setCounts(). The context menu puts a grab of the widget on the clipboard.
 */
#include "ui/windows/frequency_bars.h"

#include "ui/windows/chart_frame.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "engine/frequency_spread.h"
#include "engine/number_text.h"
#include "ui/common/control_names.h"
#include "ui/common/fonts.h"
#include "ui/common/palette.h"
#include "ui/windows/value_range.h"

namespace ks::ui {

namespace {
constexpr int kMarginRight = 8;
constexpr int kTitleBand = 20;
constexpr int kLegendBand = 16;
constexpr int kSampleWidth = 22;
}  // namespace

FrequencyBars::FrequencyBars(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(designFont(kSansFace, 8.25));
}

void FrequencyBars::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(QStringLiteral("Als Bild kopieren"),
                   [this] { QApplication::clipboard()->setPixmap(grab()); });
    menu.exec(event->globalPos());
}

void FrequencyBars::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintChartFrame(painter, *this, QStringLiteral("Häufigkeit der Zahlen 1 bis 49"), kTitleBand);
    const QFontMetricsF metrics(font());
    const double expected = expectedFrequency(countedDraws(counts_));

    // The count axis from 0 to round ticks above the highest bar and the expectation.
    ValueRange range(false);
    range.setSmallestStep(1);  // counts are whole
    range.include(0);
    // With no draws every count and the expectation are 0; including at least 1 still gives the
    // axis a span from 0 to 1.
    range.include(std::max(1.0, expected));
    // counts_ always holds kNumbers entries, so max_element never returns end().
    range.include(static_cast<double>(*std::max_element(counts_.begin(), counts_.end())));
    const std::vector<double> ticks = range.ticks();
    const auto tickText = [&](double t) {
        return qstr(text::groupThousands(text::formatNumber(t)));
    };
    double labelWidth = metrics.horizontalAdvance(QStringLiteral("Anzahl"));
    for (const double t : ticks)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(tickText(t)));
    // The widest tick label, or "Anzahl", sets the axis column; a widest label of 37.4 pixels
    // gives a plot starting at 38 + 10 = 48.
    const double left = std::ceil(labelWidth) + 10;
    const double lineHeight = metrics.height();
    // Below the title band and the legend band, one and a half lines are kept free for "Anzahl"
    // above the top tick; with a 13-pixel line, top = 20 + 16 + 19.5 + 2 = 57.5.
    const double top =
        kTitleBand + kLegendBand + lineHeight * 1.5 + 2;  // the unit above the values
    // The plot stops one line and 4 pixels above the bottom, so the number labels under the bars
    // fit.
    const QRectF plot(left, top, width() - left - kMarginRight, height() - top - lineHeight - 4);
    // Each number gets an equal slot; a 490-pixel plot gives 10 pixels per number.
    const double slot = plot.width() / kNumbers;
    // range.position() gives 0 at the bottom of the axis and 1 at its top, and yAt() turns that
    // into a pixel row.
    const auto yAt = [&](double v) { return plot.bottom() - plot.height() * range.position(v); };

    const QColor grid = chartGridColour();
    for (const double t : ticks) {
        painter.setPen(grid);
        painter.drawLine(QPointF(plot.left(), yAt(t)), QPointF(plot.right(), yAt(t)));
        painter.setPen(color(ColorRole::WindowText));
        painter.drawText(QRectF(2, yAt(t) - lineHeight / 2, left - 6, lineHeight),
                         Qt::AlignRight | Qt::AlignVCenter, tickText(t));
    }
    // "Anzahl" sits in the free band above the plot that top reserved, right-aligned like the tick
    // labels.
    painter.drawText(QRectF(2, plot.top() - lineHeight * 1.5 - 1, left - 6, lineHeight),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Anzahl"));

    // The legend: the bars, and the dashed line of the expectation with its value.
    const QPen expectedPen(color(ColorRole::Expectation), 1.5, Qt::DashLine);
    const double legendY = kTitleBand + kLegendBand / 2.0;
    painter.fillRect(QRectF(8, legendY - 5, kSampleWidth, 10), color(ColorRole::Desktop));
    const QString drawn = QStringLiteral("gezogen");
    painter.drawText(QPointF(8 + kSampleWidth + 4, legendY + metrics.ascent() / 2 - 1), drawn);
    // The second legend sample starts 12 pixels after the text "gezogen".
    const double second = 8 + kSampleWidth + 4 + metrics.horizontalAdvance(drawn) + 12;
    painter.setPen(expectedPen);
    painter.drawLine(QPointF(second, legendY), QPointF(second + kSampleWidth, legendY));
    painter.setPen(color(ColorRole::WindowText));
    // The expectation is shown to one decimal: 12.345 becomes 123.45, rounds to 123, and is shown
    // as 12.3.
    painter.drawText(
        QPointF(second + kSampleWidth + 4, legendY + metrics.ascent() / 2 - 1),
        QStringLiteral("im Mittel zu erwarten: ") +
            qstr(text::groupThousands(text::formatNumber(std::round(expected * 10) / 10))));

    // Bars unsmoothed: an upright bar has no slanted edge to smooth, and a smoothed fill as tall
    // as the chart had Qt hand its blending to other threads and wait for them.
    for (int n = 1; n <= kNumbers; ++n) {
        const double at = plot.left() + slot * (n - 1);
        const auto count = static_cast<double>(counts_[static_cast<std::size_t>(n - 1)]);
        // A bar fills the middle 70 % of its slot; with a 10-pixel slot it runs from 1.5 to 8.5
        // pixels into it.
        painter.fillRect(
            QRectF(QPointF(at + slot * 0.15, yAt(count)), QPointF(at + slot * 0.85, plot.bottom())),
            color(ColorRole::Desktop));
        // Only 1, 8, 15, 22, 29, 36, 43 and the last number are labelled.
        if (n % 7 == 1 || n == kNumbers) {
            painter.setPen(color(ColorRole::WindowText));
            // The label box reaches 10 pixels past the slot on each side, so two-digit numbers
            // wider than a narrow slot are not clipped.
            painter.drawText(QRectF(at - 10, plot.bottom() + 1, slot + 20, lineHeight),
                             Qt::AlignHCenter | Qt::AlignTop, QString::number(n));
        }
    }
    // Smoothing is turned on only after the bars are filled, for the dashed line drawn last and
    // over them.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(expectedPen);
    painter.drawLine(QPointF(plot.left(), yAt(expected)), QPointF(plot.right(), yAt(expected)));
}

}  // namespace ks::ui
