#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace ks {
class ThinnedSeries;
}

namespace ks::ui {

// A series over the weeks of play, painted by hand so it stays sharp at any scale factor: each
// thinned bucket as a band from its lowest to its highest value with a line through its last, a
// zero line, optionally a straight line of what was to be expected, and the years along the
// bottom. Knows nothing of the game: the owner hands it the series and the texts.
class CurveChart final : public QWidget {
  public:
    using Format = std::function<QString(double)>;

    // A logarithmic scale shows a spread that shrinks as 1 / root of the draws as a straight
    // line.
    enum class Scale { Linear, Logarithmic };

    CurveChart(QWidget* parent, QString title, Format formatValue, Scale scale = Scale::Linear);

    // The series stays the owner's; the chart reads it when it paints.
    void setSeries(const ThinnedSeries* series) { series_ = series; }
    // The expected value grows by this much per week: a straight line from 0.
    void setExpectedSlope(std::optional<double> perWeek) { slope_ = perWeek; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString title_;
    Format format_;
    Scale scale_;
    const ThinnedSeries* series_ = nullptr;
    std::optional<double> slope_;
};

}  // namespace ks::ui
