#pragma once

#include <QColor>
#include <QWidget>

namespace ks::ui {

// A straight line: a widget covering exactly the line's pixels and filling them with its colour.
class LineWidget final : public QWidget {
  public:
    LineWidget(QWidget* parent, const QColor& colour);

    void setColour(const QColor& colour);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor colour_;
};

}  // namespace ks::ui
