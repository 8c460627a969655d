#include "ui/common/reader_state.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QWidget>
#include <functional>

namespace ks::ui {

namespace {

// An object of the accessibility bus as AT-SPI names it: the connection that serves it and its
// path.
struct ObjectReference {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& out, const ObjectReference& ref) {
    out.beginStructure();
    out << ref.service << ref.path;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, ObjectReference& ref) {
    in.beginStructure();
    in >> ref.service >> ref.path;
    in.endStructure();
    return in;
}

}  // namespace

}  // namespace ks::ui

Q_DECLARE_METATYPE(ks::ui::ObjectReference)

namespace ks::ui {

namespace {

QString objectPath(const QString& id) {
    return QStringLiteral("/org/a11y/atspi/accessible/") + id;
}

QVariant referenceTo(const QDBusConnection& bus, const QString& path) {
    return QVariant::fromValue(ObjectReference{bus.baseService(), QDBusObjectPath(path)});
}

// Sends an event of AT-SPI's object interface about the widget, with the same path and
// arguments as the bridge's own: what changed, the detail, and the value.
void sendObjectEvent(QWidget& widget, const QString& member, const QString& what, int detail,
                     const std::function<QVariant(const QDBusConnection&, const QString&)>& value) {
    // The name under which Qt's bridge keeps its connection to the accessibility bus.
    const QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected()) return;
    static const QMetaType registered = qDBusRegisterMetaType<ObjectReference>();
    Q_UNUSED(registered);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&widget);
    if (!face) return;
    const QString path = objectPath(QString::number(QAccessible::uniqueId(face)));
    QDBusMessage signal =
        QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"), member);
    signal << what << detail << 0 << QVariant::fromValue(QDBusVariant(value(bus, path)))
           << referenceTo(bus, objectPath(QStringLiteral("root")));
    bus.send(signal);
}

}  // namespace

void tellReaderState(QWidget& widget, const QString& state, bool set) {
    sendObjectEvent(
        widget, QStringLiteral("StateChanged"), state, set ? 1 : 0,
        [](const QDBusConnection& bus, const QString& path) { return referenceTo(bus, path); });
}

void tellReaderRoleChanged(QWidget& widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&widget);
    if (!face) return;
    // AT-SPI's numbers of the two roles.
    constexpr uint kFiller = 20;
    constexpr uint kText = 61;
    const uint role = face->role() == QAccessible::Client ? kFiller : kText;
    sendObjectEvent(widget, QStringLiteral("PropertyChange"), QStringLiteral("accessible-role"), 0,
                    [role](const QDBusConnection&, const QString&) { return QVariant(role); });
}

}  // namespace ks::ui
