#pragma once

class QScreen;
class QWidget;

namespace ks::ui {

// Shows a full-screen window maximised on the screen, or hides it.
void showMaximised(QWidget& window, bool visible, QScreen& screen);

}  // namespace ks::ui
