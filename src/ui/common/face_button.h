#pragma once

#include <QAbstractButton>
#include <QColor>

namespace ks::ui {

// A classic raised command button with a coloured face, painted directly: cheap, and the same
// look whatever the widget style.
class FaceButton final : public QAbstractButton {
  public:
    FaceButton(QWidget* parent, const QString& caption, const QColor& face);

    QSize sizeHint() const override { return size(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QColor face_;
};

}  // namespace ks::ui
