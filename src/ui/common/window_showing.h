#pragma once

class QWidget;

namespace ks::ui {

// Shows a full-screen window maximised, or hides it.
void showMaximised(QWidget& window, bool visible);

}  // namespace ks::ui
