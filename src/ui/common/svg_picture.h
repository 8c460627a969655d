#pragma once

#include <QSvgRenderer>
#include <QWidget>

namespace ks::ui {

// Shows one SVG picture, drawn afresh at the widget's size so it stays sharp at any screen
// scale. Keeps the picture's aspect ratio, centred; no background and no frame of its own.
class SvgPicture : public QWidget {
    Q_OBJECT

  public:
    explicit SvgPicture(const QString& resourcePath, QWidget* parent = nullptr);

    bool isValid() const { return renderer_.isValid(); }

    // The picture's own size, which is its size in the design.
    QSize sizeHint() const override;

    // Where the picture lands inside a widget of the given size.
    QRectF pictureRect(const QSizeF& area) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QSvgRenderer renderer_;
};

}  // namespace ks::ui
