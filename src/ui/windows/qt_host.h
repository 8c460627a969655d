#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "game/host.h"

namespace ks::ui {

// Messages as the program's own modal message boxes over the dialog parent: the text alone, one
// OK button, no icon, the program's name as the caption. Ending the program through the
// application object.
class QtHost final : public Host {
  public:
    // beforeMessage brings the screen up to date before the box appears.
    explicit QtHost(std::function<void()> beforeMessage = {});
    void setDialogParent(QWidget* parent) { parent_ = parent; }

    void showMessage(std::string_view text) override;
    void exitProgram() override;

  private:
    std::function<void()> beforeMessage_;
    QPointer<QWidget> parent_;
};

}  // namespace ks::ui
