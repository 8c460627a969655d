#include "ui/common/reader_state.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QWidget>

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

}  // namespace

void tellReaderState(QWidget& widget, const QString& state, bool set) {
    // The name under which Qt's bridge keeps its connection to the accessibility bus.
    const QDBusConnection bus(QStringLiteral("a11y"));
    if (!bus.isConnected()) return;
    static const QMetaType registered = qDBusRegisterMetaType<ObjectReference>();
    Q_UNUSED(registered);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&widget);
    if (!face) return;
    // The same path and arguments as the bridge's own state events.
    const QString path = objectPath(QString::number(QAccessible::uniqueId(face)));
    QDBusMessage signal = QDBusMessage::createSignal(
        path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
    signal << state << (set ? 1 : 0) << 0
           << QVariant::fromValue(QDBusVariant(referenceTo(bus, path)))
           << referenceTo(bus, objectPath(QStringLiteral("root")));
    bus.send(signal);
}

}  // namespace ks::ui
