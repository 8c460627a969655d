#include "ui/windows/frequency_bars.h"

#include "ui/windows/chart_frame.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "engine/frequency_spread.h"
#include "engine/number_text.h"
#include "ui/common/control_names.h"
#include "ui/common/fonts.h"
#include "ui/common/palette.h"

namespace ks::ui {

namespace {
constexpr int kMarginSide = 8;
constexpr int kMarginTop = 22;     // the title
constexpr int kMarginBottom = 16;  // every seventh number
}  // namespace

FrequencyBars::FrequencyBars(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(designFont(kSansFace, 8.25));
}

void FrequencyBars::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double expected = expectedFrequency(countedDraws(counts_));
    paintChartFrame(painter, *this,
                    QStringLiteral("Häufigkeit der Zahlen 1 bis 49, erwartet: ") +
                        qstr(text::formatNumber(std::round(expected * 10) / 10)),
                    kMarginTop);

    const QRectF plot(kMarginSide, kMarginTop, width() - 2 * kMarginSide,
                      height() - kMarginTop - kMarginBottom);
    const double top =
        std::max({1.0, expected * 1.25,
                  static_cast<double>(*std::max_element(counts_.begin(), counts_.end()))});
    const double slot = plot.width() / kNumbers;
    const auto yAt = [&](double v) { return plot.bottom() - plot.height() * v / top; };

    painter.setRenderHint(QPainter::Antialiasing);
    for (int n = 1; n <= kNumbers; ++n) {
        const double left = plot.left() + slot * (n - 1);
        const auto count = static_cast<double>(counts_[static_cast<std::size_t>(n - 1)]);
        painter.fillRect(QRectF(QPointF(left + slot * 0.15, yAt(count)),
                                QPointF(left + slot * 0.85, plot.bottom())),
                         color(ColorRole::Desktop));
        if (n % 7 == 1) {
            painter.setPen(color(ColorRole::WindowText));
            painter.drawText(QRectF(left - 10, plot.bottom() + 1, slot + 20, kMarginBottom - 2),
                             Qt::AlignHCenter | Qt::AlignTop, QString::number(n));
        }
    }
    painter.setPen(QPen(color(ColorRole::Expectation), 1.5, Qt::DashLine));
    painter.drawLine(QPointF(plot.left(), yAt(expected)), QPointF(plot.right(), yAt(expected)));
}

}  // namespace ks::ui
