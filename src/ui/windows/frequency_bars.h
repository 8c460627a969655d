#pragma once

#include <QWidget>
#include <array>
#include <cstdint>

#include "engine/sizes.h"

namespace ks::ui {

// The 49 frequency counters as bars on a scale of counts beside the line of their expected value,
// painted by hand so they stay sharp at any scale factor; its context menu copies it as a picture.
class FrequencyBars final : public QWidget {
  public:
    explicit FrequencyBars(QWidget* parent);

    void setCounts(const std::array<std::int64_t, kNumbers>& counts) { counts_ = counts; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    std::array<std::int64_t, kNumbers> counts_{};
};

}  // namespace ks::ui
