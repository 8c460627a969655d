#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QVariant>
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
class ReaderUpdates final : public QObject {
    Q_OBJECT

  public:
    // Takes over Qt's accessibility updates for the life of the application.
    explicit ReaderUpdates(QObject& application);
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
    static void send(QAccessibleEvent& event);

    std::vector<Held> held_;
    bool sendQueued_ = false;
};

}  // namespace ks::ui
