#pragma once

#include <QAbstractButton>

namespace ks::ui {

// An option button or check box whose tick only the game sets: a click leaves it as it is and
// asks the game, and the game's answer comes back through the view. Painted with a classic small
// indicator so that the captions fit their narrow places.
class TickBox final : public QAbstractButton {
    Q_OBJECT

  public:
    enum class Kind { Option, Check };

    TickBox(QWidget* parent, Kind kind, const QString& caption);

    QSize sizeHint() const override { return size(); }
    Kind kind() const { return kind_; }

  protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    Kind kind_;
};

}  // namespace ks::ui
