#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "ui/common/twips.h"
#include "ui/windows/background_figures.h"

class QCloseEvent;
class QTableWidget;

namespace ks::ui {

class CurveChart;
class FrequencyBars;
class GameView;

// Where "Auswertung" first opens on the screen and its size without the window manager's frame.
inline constexpr TwipsBox kEvaluationWindowPlace{600, 0, 14400, 10920};

// "Auswertung": the balance over the weeks beside its expectation and the band of most players,
// theory beside practice for each prize class, and the 49 frequencies against their expected
// value. A window of its own beside the game, kept above the main window it belongs to, opened
// (or brought to the front) by F2 or the main window's context menu and closed by its own button,
// Escape or the window manager; it opens again where it was. During an automatic run it catches
// up at most 25 times a second; what takes longer is worked out off the user-interface thread.
class EvaluationWindow final : public QWidget {
    Q_OBJECT

  public:
    EvaluationWindow(GameView& view, QWidget& mainWindow);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void offerOn(QWidget& mainWindow);
    void placeBesideGame();
    void followGame();
    void changed();
    void refresh();
    void requestBackgroundFigures();
    void showBands();
    void repaintCharts();
    void closeByGame();

    GameView& view_;
    QTimer refreshTimer_;
    BackgroundFigures figures_;
    bool stale_ = true;
    QTimer chartTimer_;
    QElapsedTimer sinceCharts_;  // since the charts were last told to repaint
    const QWidget& mainWindow_;
    // Where the user left it, from the top-left corner of the game's area.
    std::optional<QPoint> place_;
    CurveChart* balanceChart_ = nullptr;
    CurveChart* spreadChart_ = nullptr;
    FrequencyBars* bars_ = nullptr;
    QTableWidget* balanceTable_ = nullptr;
    QTableWidget* typicalTable_ = nullptr;
    QTableWidget* classTable_ = nullptr;
    QTableWidget* frequencyTable_ = nullptr;
};

}  // namespace ks::ui
