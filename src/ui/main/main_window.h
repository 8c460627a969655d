#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

#include "game/control_id.h"

namespace ks::ui {

class GameView;

// "Kugelsturm", the working window: the draw boxes along the top, keypad, commands and mode area
// on the left, the ticket or settings panel in the middle, the balance on the right, and the
// statistics panel that covers them all. It shows the game through the view and hands every
// click and edit to it; what the controls say and whether they are shown or enabled is the game's.
// Created hidden; the game decides when it is shown. A normal top-level window without a title
// bar, listed in the taskbar and the task switcher, so it can always be found again.
class MainWindow final : public QWidget {
    Q_OBJECT

  public:
    explicit MainWindow(GameView& view);

  protected:
    // The window manager's close asks the quit question, as "Beenden" does; the window stays.
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Tab and Shift+Tab walk the window's own chain; while the statistics panel lies over the
    // window they stay on its "Alles klar".
    bool focusNextPrevChild(bool next) override;

  private:
    void addDrawBoxes();
    void addLeftColumn();
    void addBalance();
    void addPanels();
    void addTimers();
    void addScreenReaderSupport();
    void hideWhatStatisticsCover();
    void orderTabChain();
    void moveFocusWithPanels();
    void focusAfterDisabling();
    void followEnabledAndShown();
    QWidget* control(Id id) const;

    GameView& view_;
    std::vector<QWidget*> tabChain_;        // children of the window, in screen order
    QWidget* underStatistics_ = nullptr;    // everything the open statistics panel covers
    QPointer<QWidget> focusWhileDisabled_;  // where the keyboard was when the window was disabled
};

}  // namespace ks::ui
