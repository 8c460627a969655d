#pragma once

#include <QDBusVirtualObject>
#include <QPointer>

namespace ks::ui {

// Stands in front of Qt's AT-SPI adaptor on the accessibility bus and hands every call on to it,
// after the checks the adaptor of Qt 6.4 leaves out, so that no call of a screen reader or any
// other client of the bus can crash or stall the game:
// - arguments the adaptor uses unchecked are checked first: a table cell outside the table, and
//   the length of an inserted text, to which Qt resizes the text before inserting it;
// - a call the adaptor never answers is answered here;
// - actions and edits reach only what a user could reach: nothing behind an open message box,
//   and no editor that is not on screen;
// - the places of objects are in the screen's pixels also where Qt scales (reader_places.h).
class ReaderGate final : public QDBusVirtualObject {
    Q_OBJECT

  public:
    // Puts a gate in front of the adaptor as soon as Qt's bridge has registered it, now or when
    // accessibility becomes active, for the life of the application.
    static void guardBridge(QObject& application);
    // Puts the gate in front of the adaptor if the bridge has registered one; true when it is.
    static bool install();

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

  private:
    explicit ReaderGate(QDBusVirtualObject& adaptor);

    QPointer<QDBusVirtualObject> adaptor_;
};

}  // namespace ks::ui
