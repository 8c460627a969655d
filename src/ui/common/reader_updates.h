#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QVariant>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class QAccessibleEvent;

namespace ks::ui {

// What the widgets tell screen readers, held back until the command that changed them is done.
// Qt's AT-SPI bridge sends each change as it happens, two or three D-Bus messages a widget: a
// stop of the automatic run enables some sixty controls, which took 4 to 5 ms with Orca
// listening, against a fraction of a millisecond for the stop itself. Held, the messages go out
// in their order as soon as the program is idle again, after the widgets have their new state.
// Also tells a reader the "visible" state with every show and hide, which the bridge leaves out:
// a reader that read a widget while it was hidden would otherwise keep it as not visible, and
// its review of the screen would leave out every panel and page shown after it started.
// A command that enables or disables many controls at once ("Start" switches 57, the quit
// question the whole main window) would send a reader two events for each, and Orca drops what
// comes while more than 50 wait, the command's announcement among them: the reader hears of such
// a change only for the control it is on, and of each other control when the keyboard reaches it.
class ReaderUpdates final : public QObject {
    Q_OBJECT

  public:
    // Takes over Qt's accessibility updates for the life of the application.
    explicit ReaderUpdates(QObject& application);

    // While the game runs, readers are kept quiet: an automatic run rewrites dozens of texts and
    // shows and hides the win notices a thousand times a second, which would flood a screen
    // reader and slow the run down. Texts tell no changes meanwhile (they stay readable); of the
    // windows and widgets shown or hidden only those that ended up otherwise than they were, and
    // each new description once, are told when the quiet ends.
    static void setQuiet(bool quiet);
    static bool quiet();
    ~ReaderUpdates() override;
    ReaderUpdates(const ReaderUpdates&) = delete;
    ReaderUpdates& operator=(const ReaderUpdates&) = delete;

  private:
    // One update, kept by the id of the accessible object it is about.
    struct Held {
        QAccessible::Event type;
        QAccessible::Id object;
        QAccessible::State states;  // changed states
        QVariant value;
        int position = 0;
        int cursor = -1;
        QString removed;
        QString inserted;
    };

    static void receive(QAccessibleEvent* event);
    void hold(QAccessibleEvent& event);
    void forget(QAccessibleEvent& event);
    void sendHeld();
    void keepManyEnabledChangesUntold(std::vector<Held>& held);
    static void leaveOutWhatComesWithItsParent(std::vector<Held>& held);
    void noteShownWhileQuiet(QAccessibleEvent& event);
    void noteDescribedWhileQuiet(QAccessibleEvent& event);
    void tellChangedAfterQuiet();
    void tellEnabledStateFirst(const Held& focus);
    static void send(QAccessibleEvent& event);

    std::vector<Held> held_;
    bool sendQueued_ = false;
    // Controls whose enabled state changed in a crowd, not yet told to the reader.
    std::unordered_set<QAccessible::Id> untoldEnabled_;
    // Widgets shown or hidden while quiet, with whether they were visible before.
    std::unordered_map<QAccessible::Id, bool> shownWhileQuiet_;
    // Widgets whose description changed while quiet.
    std::unordered_set<QAccessible::Id> describedWhileQuiet_;
};

}  // namespace ks::ui
