#pragma once

#include <QFont>
#include <QPainter>
#include <QString>
#include <QWidget>

#include "ui/common/palette.h"

namespace ks::ui {

// The grid of the charts: the frame's colour at a fifth of its strength on the white field,
// mixed once here. Drawn opaque, a grid line is a plain fill; drawn translucent, every line as
// tall as the chart made Qt hand its blending to other threads and wait for them.
inline QColor chartGridColour() {
    constexpr int kStrength = 50;  // of 255
    const QColor line = color(ColorRole::WindowFrame);
    const QColor field = color(ColorRole::WindowBackground);
    const auto mix = [](int a, int b) {
        return (a * kStrength + b * (255 - kStrength) + 127) / 255;
    };
    return QColor(mix(line.red(), field.red()), mix(line.green(), field.green()),
                  mix(line.blue(), field.blue()));
}

// The common ground of the charts of "Auswertung": a white field in a thin frame with the title
// in bold in its top band. Leaves the painter with the widget's own font.
inline void paintChartFrame(QPainter& painter, const QWidget& chart, const QString& title,
                            int titleBand) {
    painter.fillRect(chart.rect(), color(ColorRole::WindowBackground));
    painter.setPen(color(ColorRole::WindowFrame));
    painter.drawRect(chart.rect().adjusted(0, 0, -1, -1));
    QFont bold = chart.font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(color(ColorRole::WindowText));
    painter.drawText(QRect(8, 3, chart.width() - 16, titleBand - 4),
                     Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.setFont(chart.font());
}

}  // namespace ks::ui
