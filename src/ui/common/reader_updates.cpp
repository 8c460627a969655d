#include "ui/common/reader_updates.h"

#include <QLabel>
#include <QWidget>
#include <algorithm>

#include "ui/common/accessible_text.h"
#include "ui/common/reader_state.h"

namespace ks::ui {

namespace {

// Qt's hook is a plain function without context: it finds the one instance here.
ReaderUpdates* installed = nullptr;

// The bridge reads the current state, name and value when it sends these, so one of each per
// object is enough.
bool coalesces(QAccessible::Event type) {
    return type == QAccessible::StateChanged || type == QAccessible::NameChanged ||
           type == QAccessible::DescriptionChanged || type == QAccessible::ValueChanged;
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

void ReaderUpdates::receive(QAccessibleEvent* event) {
    if (!QAccessible::isActive() || !installed) return;
    switch (event->type()) {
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
            if (const auto* label = qobject_cast<QLabel*>(event->object());
                label && textChangesQuiet(*label))
                return;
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
}

void ReaderUpdates::sendHeld() {
    sendQueued_ = false;
    // Sending may bring new updates (a reader's answer): they wait for the next round.
    const std::vector<Held> held = std::exchange(held_, {});
    for (const Held& h : held) {
        QAccessibleInterface* face = QAccessible::accessibleInterface(h.object);
        if (!face || !face->isValid()) continue;  // gone meanwhile
        switch (h.type) {
            case QAccessible::StateChanged: {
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
