#pragma once

#include <QWidget>

namespace ks::ui {

// One of the three panels of the main window: a plain borderless box that screen readers see as
// a group, named by the title on it.
class Panel final : public QWidget {
    Q_OBJECT

  public:
    using QWidget::QWidget;
};

}  // namespace ks::ui
