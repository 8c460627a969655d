#include "ui/common/reader_updates.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "ui/common/accessible_text.h"
#include "ui/common/qt_faults.h"
#include "ui/common/reader_state.h"

namespace ks::ui {

namespace {

// Qt's hook is a plain function without context: it finds the one instance here.
ReaderUpdates* installed = nullptr;

constexpr const char* kQuietProperty = "ks_readers_quiet";

// The bridge reads the current state, name and value when it sends these, so one of each per
// object is enough.
bool coalesces(QAccessible::Event type) {
    return type == QAccessible::StateChanged || type == QAccessible::NameChanged ||
           type == QAccessible::DescriptionChanged || type == QAccessible::ValueChanged;
}

// More controls than this enabled or disabled by one command are a crowd: two events each would
// fill Orca's queue of 50.
constexpr std::size_t kCrowd = 12;

bool isNotification(QAccessibleEvent& event) {
    QAccessibleInterface* face = event.accessibleInterface();
    return face && face->role() == QAccessible::Notification;
}

// A new text or value of a widget that is not on screen: a reader reads it when it is shown.
bool changesHiddenContent(const QAccessibleEvent& event) {
    switch (event.type()) {
        case QAccessible::NameChanged:
        case QAccessible::ValueChanged:
        case QAccessible::TextUpdated:
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextCaretMoved:
            break;
        default:
            return false;
    }
    const auto* widget = qobject_cast<const QWidget*>(event.object());
    return widget && !widget->isVisible();
}

bool changesEnabled(const QAccessible::State& states) {
    return states.disabled;
}

// Qt 6.4's bridge tells a reader of each window's activation from an event filter of its own; a
// frame's change of the "active" state, which Qt reports as well, made the bridge tell it again.
// Left to Qt where it is not known to do so: one activation too many is better than none.
bool changesOnlyActive(const QAccessibleEvent& event) {
    if (!qtFaultsChecked) return false;
    if (event.type() != QAccessible::StateChanged) return false;
    QAccessible::State active;
    active.active = true;
    return static_cast<const QAccessibleStateChangeEvent&>(event).changedStates() == active;
}

// Qt 6.4's QWidget::clearFocus() reports a focus event for the widget that loses the focus (a
// focused button that a disabled window takes it from, for one): the bridge then tells the
// reader that this widget lost the focus and gained it again, three events that move nothing.
bool focusOnWidgetWithout(const QAccessibleEvent& event) {
    if (event.type() != QAccessible::Focus || event.child() >= 0) return false;
    const auto* widget = qobject_cast<const QWidget*>(event.object());
    return widget && !widget->hasFocus();
}

}  // namespace

ReaderUpdates::ReaderUpdates(QObject& application) : QObject(&application) {
    installed = this;
    QAccessible::installUpdateHandler(&ReaderUpdates::receive);
}

ReaderUpdates::~ReaderUpdates() {
    QAccessible::installUpdateHandler(nullptr);
    installed = nullptr;
}

void ReaderUpdates::setQuiet(bool quiet) {
    qApp->setProperty(kQuietProperty, quiet);
    if (!quiet && installed) installed->tellChangedAfterQuiet();
}

bool ReaderUpdates::quiet() {
    return qApp && qApp->property(kQuietProperty).toBool();
}

void ReaderUpdates::receive(QAccessibleEvent* event) {
    if (!QAccessible::isActive() || !installed || changesHiddenContent(*event) ||
        focusOnWidgetWithout(*event) || changesOnlyActive(*event))
        return;
    switch (event->type()) {
        case QAccessible::ObjectShow:
        case QAccessible::ObjectHide:
            // A notification is what a reader must hear, quiet or not.
            if (quiet() && !isNotification(*event)) return installed->noteShownWhileQuiet(*event);
            return installed->hold(*event);
        case QAccessible::TableModelChanged:
            return;  // Qt has updated the table before; the bridge has nothing to send
        case QAccessible::ObjectDestroyed:
            // Told at once, while the object still answers; what it had to say is void.
            installed->forget(*event);
            return send(*event);
        case QAccessible::TextSelectionChanged:  // kept in its place among the others
            installed->sendHeld();
            return send(*event);
        case QAccessible::NameChanged:
            // A label tells each new text as its name; a run rewrites dozens a millisecond.
            if (qobject_cast<QLabel*>(event->object()) && quiet()) return;
            return installed->hold(*event);
        case QAccessible::DescriptionChanged:
            // The charts of "Auswertung" describe their figures anew 25 times a second during a
            // run, and a reader asks back for each: told once, as they stand when the run ends.
            if (quiet()) return installed->noteDescribedWhileQuiet(*event);
            return installed->hold(*event);
        default:
            return installed->hold(*event);
    }
}

void ReaderUpdates::hold(QAccessibleEvent& event) {
    QAccessibleInterface* face = event.accessibleInterface();
    if (!face) return;
    Held held{event.type(), QAccessible::uniqueId(face), {}, {}, 0, -1, {}, {}};
    const auto keepText = [&held](const auto& change, QString removed, QString inserted) {
        held.position = change.changePosition();
        held.cursor = change.cursorPosition();
        held.removed = std::move(removed);
        held.inserted = std::move(inserted);
    };
    switch (event.type()) {
        case QAccessible::StateChanged:
            held.states = static_cast<QAccessibleStateChangeEvent&>(event).changedStates();
            break;
        case QAccessible::ValueChanged:
            held.value = static_cast<QAccessibleValueChangeEvent&>(event).value();
            break;
        case QAccessible::TextUpdated: {
            const auto& update = static_cast<QAccessibleTextUpdateEvent&>(event);
            keepText(update, update.textRemoved(), update.textInserted());
            break;
        }
        case QAccessible::TextInserted: {
            const auto& insert = static_cast<QAccessibleTextInsertEvent&>(event);
            keepText(insert, {}, insert.textInserted());
            break;
        }
        case QAccessible::TextRemoved: {
            const auto& remove = static_cast<QAccessibleTextRemoveEvent&>(event);
            keepText(remove, remove.textRemoved(), {});
            break;
        }
        case QAccessible::TextCaretMoved:
            held.cursor = static_cast<QAccessibleTextCursorEvent&>(event).cursorPosition();
            break;
        default:
            break;
    }
    if (coalesces(held.type) && std::any_of(held_.begin(), held_.end(), [&](const Held& h) {
            return h.type == held.type && h.object == held.object && h.states == held.states;
        }))
        return;
    // Where the keyboard ended up is what a reader says; a focus the command passed on is not.
    if (held.type == QAccessible::Focus)
        std::erase_if(held_, [](const Held& h) { return h.type == QAccessible::Focus; });
    held_.push_back(std::move(held));
    if (!sendQueued_) {
        sendQueued_ = true;
        QMetaObject::invokeMethod(this, &ReaderUpdates::sendHeld, Qt::QueuedConnection);
    }
}

void ReaderUpdates::forget(QAccessibleEvent& event) {
    QAccessibleInterface* face = event.accessibleInterface();
    if (!face) return;
    const QAccessible::Id gone = QAccessible::uniqueId(face);
    std::erase_if(held_, [gone](const Held& h) { return h.object == gone; });
    untoldEnabled_.erase(gone);
    shownWhileQuiet_.erase(gone);
    describedWhileQuiet_.erase(gone);
}

// A widget shown or hidden, a window or a page of the manual, brings its contents along: a reader
// reads them from it, and the show or hide of each widget in it would only fill the reader's
// queue (a page turn hid and showed some 40 labels, two events each).
void ReaderUpdates::leaveOutWhatComesWithItsParent(std::vector<Held>& held) {
    const auto isShowOrHide = [](const Held& h) {
        return h.type == QAccessible::ObjectShow || h.type == QAccessible::ObjectHide;
    };
    const auto widgetOf = [](const Held& h) -> QWidget* {
        QAccessibleInterface* face = QAccessible::accessibleInterface(h.object);
        return face ? qobject_cast<QWidget*>(face->object()) : nullptr;
    };
    std::unordered_set<const QWidget*> shownOrHidden;
    for (const Held& h : held)
        if (QWidget* widget = isShowOrHide(h) ? widgetOf(h) : nullptr) shownOrHidden.insert(widget);
    if (shownOrHidden.size() < 2) return;
    const auto comesWithAParent = [&](const QWidget* widget) {
        for (const QWidget* up = widget; !up->isWindow() && up->parentWidget();) {
            up = up->parentWidget();
            if (shownOrHidden.contains(up)) return true;
        }
        return false;
    };
    std::erase_if(held, [&](const Held& h) {
        QWidget* widget = isShowOrHide(h) ? widgetOf(h) : nullptr;
        return widget && comesWithAParent(widget);
    });
}

void ReaderUpdates::noteShownWhileQuiet(QAccessibleEvent& event) {
    QAccessibleInterface* face = event.accessibleInterface();
    if (!face) return;
    // The first change tells how it was before: shown if it is hidden now, and the other way.
    shownWhileQuiet_.try_emplace(QAccessible::uniqueId(face),
                                 event.type() == QAccessible::ObjectHide);
}

void ReaderUpdates::noteDescribedWhileQuiet(QAccessibleEvent& event) {
    if (QAccessibleInterface* face = event.accessibleInterface())
        describedWhileQuiet_.insert(QAccessible::uniqueId(face));
}

void ReaderUpdates::tellChangedAfterQuiet() {
    for (const QAccessible::Id object : std::exchange(describedWhileQuiet_, {})) {
        QAccessibleInterface* face = QAccessible::accessibleInterface(object);
        if (!face || !face->isValid()) continue;
        QAccessibleEvent event(face, QAccessible::DescriptionChanged);
        hold(event);
    }
    const auto noted = std::exchange(shownWhileQuiet_, {});
    for (const auto& [object, wasVisible] : noted) {
        QAccessibleInterface* face = QAccessible::accessibleInterface(object);
        auto* widget = face && face->isValid() ? qobject_cast<QWidget*>(face->object()) : nullptr;
        if (!widget || widget->isVisible() == wasVisible) continue;
        QAccessibleEvent event(
            widget, widget->isVisible() ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        hold(event);
    }
}

void ReaderUpdates::keepManyEnabledChangesUntold(std::vector<Held>& held) {
    const auto crowd = std::count_if(held.begin(), held.end(), [](const Held& h) {
        return h.type == QAccessible::StateChanged && changesEnabled(h.states);
    });
    if (static_cast<std::size_t>(crowd) <= kCrowd) return;
    QAccessible::Id focus = 0;
    if (QWidget* widget = QApplication::focusWidget())
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget))
            focus = QAccessible::uniqueId(face);
    for (Held& h : held) {
        if (h.type != QAccessible::StateChanged || !changesEnabled(h.states) || h.object == focus)
            continue;
        h.states.disabled = false;
        untoldEnabled_.insert(h.object);
    }
    // What is left of a change that was only the enabled state says nothing.
    std::erase_if(held, [](const Held& h) {
        return h.type == QAccessible::StateChanged && h.states == QAccessible::State();
    });
}

// A reader presents the control the keyboard reaches with the states it knows of it.
void ReaderUpdates::tellEnabledStateFirst(const Held& focus) {
    if (untoldEnabled_.erase(focus.object) == 0) return;
    if (QAccessibleInterface* face = QAccessible::accessibleInterface(focus.object)) {
        QAccessible::State enabled;
        enabled.disabled = true;  // the bridge sends the state the control has now
        QAccessibleStateChangeEvent event(face, enabled);
        send(event);
    }
}

void ReaderUpdates::sendHeld() {
    sendQueued_ = false;
    // Sending may bring new updates (a reader's answer): they wait for the next round.
    std::vector<Held> held = std::exchange(held_, {});
    keepManyEnabledChangesUntold(held);
    leaveOutWhatComesWithItsParent(held);
    for (const Held& h : held) {
        QAccessibleInterface* face = QAccessible::accessibleInterface(h.object);
        if (!face || !face->isValid()) continue;  // gone meanwhile
        switch (h.type) {
            case QAccessible::Focus: {
                tellEnabledStateFirst(h);
                QAccessibleEvent event(face, h.type);
                send(event);
                break;
            }
            case QAccessible::StateChanged: {
                if (changesEnabled(h.states)) untoldEnabled_.erase(h.object);
                QAccessibleStateChangeEvent event(face, h.states);
                send(event);
                break;
            }
            case QAccessible::ValueChanged: {
                QAccessibleValueChangeEvent event(face, h.value);
                send(event);
                break;
            }
            case QAccessible::TextUpdated: {
                QAccessibleTextUpdateEvent event(face, h.position, h.removed, h.inserted);
                event.setCursorPosition(h.cursor);
                send(event);
                break;
            }
            case QAccessible::TextInserted: {
                QAccessibleTextInsertEvent event(face, h.position, h.inserted);
                event.setCursorPosition(h.cursor);
                send(event);
                break;
            }
            case QAccessible::TextRemoved: {
                QAccessibleTextRemoveEvent event(face, h.position, h.removed);
                event.setCursorPosition(h.cursor);
                send(event);
                break;
            }
            case QAccessible::TextCaretMoved: {
                QAccessibleTextCursorEvent event(face, h.cursor);
                send(event);
                break;
            }
            default: {
                QAccessibleEvent event(face, h.type);
                send(event);
                break;
            }
        }
    }
}

// To Qt's bridge, which is reached with this hook out of the way.
void ReaderUpdates::send(QAccessibleEvent& event) {
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(&event);
    QAccessible::installUpdateHandler(&ReaderUpdates::receive);
    const QAccessible::Event type = event.type();
    QObject* object = event.object();
    if ((type == QAccessible::ObjectShow || type == QAccessible::ObjectHide) && object &&
        object->isWidgetType())
        tellReaderState(*static_cast<QWidget*>(object), QStringLiteral("visible"),
                        type == QAccessible::ObjectShow);
}

}  // namespace ks::ui
