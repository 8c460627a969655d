#pragma once

#include <QObject>
#include <QString>

class QShortcut;
class QWidget;

namespace ks::ui {

class GameView;

// The keys of the main window besides Tab and Space, for those who play by keyboard alone:
// a number from 1 to 49 typed outside a text box and Return (or Enter) press that key of the
// keypad; F1 "Anleitung", F3 "Einstellungen", F4 "Ziehungsstatistik", F5 "Start", F6 "Stop", F7
// "Manuell", F8 "Auto", Z "Ziehen" and Ctrl+Q "Beenden" are the shortcuts of their buttons. Each
// acts as a click on its button would, so only where that button is enabled and reachable;
// nothing on screen shows the typed number. Built after the window's buttons.
class KeyCommands final : public QObject {
    Q_OBJECT

  public:
    KeyCommands(QWidget& window, GameView& view);

  private:
    void typeDigit(int digit);
    void pressTypedNumber();
    void forgetTypedNumber();

    GameView& view_;
    QString typed_;
    QShortcut* return_ = nullptr;
    QShortcut* enter_ = nullptr;
};

}  // namespace ks::ui
