#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace ks::ui {

// A group frame: a coloured box with an etched border and a title set into its top edge.
class TitledFrame final : public QWidget {
    Q_OBJECT

  public:
    TitledFrame(QWidget* parent, const QString& title, const QColor& back);

    QString title() const { return title_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString title_;
    QColor back_;
};

}  // namespace ks::ui
