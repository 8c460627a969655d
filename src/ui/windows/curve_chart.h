#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace ks {
class ThinnedSeries;
}

namespace ks::ui {

// A series over the weeks of play, painted by hand so it stays sharp at any scale factor: each
// thinned bucket as a band from its lowest to its highest value with a line through its last, a
// dashed curve of what was to be expected, a band of what most others would have seen with its
// middle line, a legend naming each, the value axis with its unit and the years along the bottom.
// Knows nothing of the game: the owner hands it the series and the texts.
class CurveChart final : public QWidget {
  public:
    // A tick's text, given the step between ticks so it shows as many decimals as the step needs.
    using Format = std::function<QString(double value, double step)>;

    // A logarithmic scale shows a spread that shrinks as 1 / root of the draws as a straight
    // line.
    enum class Scale { Linear, Logarithmic };

    struct BandPoint {
        double draw = 0;
        double low = 0, middle = 0, high = 0;
    };
    struct Texts {
        QString title;
        QString unit;      // over the value axis: "DM", "%"
        QString measured;  // the legend's names of the series, the expectation, middle and band
        QString expected;
        QString middle;
        QString band;
        QString note;  // a line of plain words under the chart, if any
    };

    CurveChart(QWidget* parent, Texts texts, Format formatValue, Scale scale = Scale::Linear);

    // The series stay the owner's; the chart reads them when it paints.
    void setSeries(const ThinnedSeries* measured, const ThinnedSeries* expected = nullptr) {
        measured_ = measured;
        expected_ = expected;
    }
    // Points in order of their draw; empty: no band.
    void setBand(std::vector<BandPoint> band) { band_ = std::move(band); }
    // The picture as it is now, at the screen's resolution.
    QPixmap picture();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    Texts texts_;
    Format format_;
    Scale scale_;
    const ThinnedSeries* measured_ = nullptr;
    const ThinnedSeries* expected_ = nullptr;
    std::vector<BandPoint> band_;
};

}  // namespace ks::ui
