#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/balance_history.h"
#include "engine/game_state.h"
#include "engine/ledger.h"
#include "engine/random_source.h"
#include "engine/thinned_series.h"
#include "engine/ticket_outcomes.h"
#include "game/announcements.h"
#include "game/announcer.h"
#include "game/control_id.h"
#include "game/control_state.h"
#include "game/host.h"
#include "modes/mode_command.h"
#include "ticket/ticket.h"

namespace ks {

// The presentation model: holds every value the windows show and runs every user command in the
// order the game defines, with the change handlers of the controls running synchronously inside
// the write that changes them. Widgets only show it and forward clicks and edits.
class Game {
  public:
    Game(Host& host, RandomSource& random, Clock& clock);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void setListener(ChangeListener* listener) { listener_ = listener; }
    void setAnnouncer(Announcer* announcer) { announcer_ = announcer; }

    const ControlState& control(Id c) const { return controls_[c.value]; }
    const std::string& text(Id c) const { return control(c).text; }
    const GameState& state() const { return state_; }
    // True while a draw runs or a message box is open: no tick may start a draw then.
    bool busy() const { return drawDepth_ > 0 || messageDepth_ > 0; }
    // The complete tip rows on the ticket: the rows that play and pay.
    int rowsOnTicket() const;
    // Those rows' numbers, row 1 first.
    std::vector<TicketRow> ticketRows() const;
    // The profit or loss after every draw since the start or the last balance reset.
    const BalanceHistory& balanceHistory() const { return balance_; }
    // The relative spread of the frequencies after every draw since the last statistics reset.
    const ThinnedSeries& spreadHistory() const { return spread_; }

    // A click on a control of the main window, as the user makes it: ignored when the control or
    // the main window is disabled, or the control hidden or under the statistics panel.
    void click(Id c);
    // The user ticks or unticks a check box of the mode area.
    void toggleCheck(int box);
    // The user edits the text of an editable box (draw boxes, settings fields, Text8, statistics).
    void editText(Id c, std::string_view text);

    // The commands behind the clicks, callable directly.
    void pressKey(int number);
    void draw();
    void deleteLastNumber();
    void deleteAllNumbers();
    void resetBalance();
    void resetStatistics();
    void openSettings();
    void closeSettings();
    void openStatistics();
    void closeStatistics();
    void chooseManual();  // Option1
    void chooseAuto();    // Option2
    void runModeCommand(modes::Command command);
    void stopRun();  // "Stop"
    void tick();     // Timer1

    // Start-up, quit question and manual.
    void startupTick();  // Timer2
    void splashStart();
    void splashGuide();
    void openGuide();
    void askQuit();
    void quitYes();
    void quitNo();
    void guideNext();
    void guidePrevious();
    void guideClose();
    // The window manager asks to close a window: the main window asks the quit question when
    // "Beenden" could, the guide closes as "Alles klar" and the splash as "Start" do, "Auswertung"
    // closes; the quit question and the notices stay.
    void closeRequested(Id window);
    // The window "Auswertung".
    void openEvaluation();
    void closeEvaluation();

  private:
    ControlState& mutableControl(Id c) { return controls_[c.value]; }
    void setText(Id c, std::string_view text);
    void setWhole(Id c, std::int64_t value);
    void setAmount(Id c, Currency value);
    void setNumber(Id c, double value);
    void setFore(Id c, ColorRole role);
    void setBack(Id c, ColorRole role);
    void setEnabled(Id c, bool enabled);
    void setVisible(Id c, bool visible);
    void setChecked(Id c, bool checked);
    void notify(Id c, Prop p) {
        if (listener_) listener_->changed(c, p);
    }
    void message(std::string_view text);
    void announce(const std::string& text) {
        if (announcer_) announcer_->announce(text);
    }
    bool running() const { return control(id::RunTimer).enabled; }
    void announceDraw(bool inRun);
    void announceRunEnd();
    std::string lastDrawResult() const;
    bool reachable(Id c) const;

    // The change handlers: what a change of a control's text runs (the table in textChanged()).
    // Each takes the element of its array of controls that changed.
    void textChanged(Id c);
    void ticketChecks(int cell);   // a ticket cell
    void matchDrawBox(int box);    // a draw box: 0 to 5 the main numbers, 6 the Zusatzzahl
    void classStopCheck(int cls);  // a class-count label

    // The steps of the draw, in the order draw() runs them.
    void hideNotices();
    bool precheck();
    std::optional<ledger::Quotas> quotaCheck();
    void drawAttempt();
    void blankDrawBoxes();
    void clearMarks();
    void drawSeven();
    ledger::Tallies evaluatePrizeClasses();
    void colourWinningRows(const std::array<int, kRows>& classOfRow);
    void book(const ledger::Quotas& quotas, const ledger::Tallies& tallies);
    void countStatistics();
    void failDraw(std::string_view text);

    void showGuidePage(int page);

    Host& host_;
    RandomSource& random_;
    Clock& clock_;
    ChangeListener* listener_ = nullptr;
    Announcer* announcer_ = nullptr;
    GameState state_;
    std::vector<ControlState> controls_;
    ticket::CellCodes cells_{};            // the ticket cells' texts as codes
    std::array<int, kDrawBoxes> drawn_{};  // the numbers of the last draw attempt
    BalanceHistory balance_;
    ThinnedSeries spread_;
    int drawDepth_ = 0;
    // How the automatic run ended in the command now running, said when the command is done.
    bool runEnded_ = false;
    announcements::RunEnd runEnd_ = announcements::RunEnd::StopPressed;
    int runEndClass_ = -1;
    int messageDepth_ = 0;
};

}  // namespace ks
