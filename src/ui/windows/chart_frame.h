#pragma once

#include <QFont>
#include <QPainter>
#include <QString>
#include <QWidget>

#include "ui/common/palette.h"

namespace ks::ui {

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
