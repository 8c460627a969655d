/*
 * Answers the Component calls about an object's place in the screen's own pixels where the
 * object's screen scales, and turns the points clients give back into Qt's logical pixels before
 * Qt's adaptor sees them. answerForPlace builds the whole reply for GetExtents, GetPosition and
 * GetSize, while withLogicalPoint only rewrites the point of Contains and GetAccessibleAtPoint and
 * passes the call on. Both take the screen of the object's window, or else the primary one, and
 * leave everything to Qt at a ratio of exactly 1. Every conversion scales around the screen's
 * top-left corner.
 */
#include "ui/common/reader_places.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusMetaType>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <climits>
#include <cmath>

namespace ks::ui {

namespace {

// A place as AT-SPI's GetExtents returns it: (x, y, width, height).
struct Extents {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

}  // namespace

}  // namespace ks::ui

// Lets QVariant hold an Extents; its D-Bus type is registered on the first GetExtents answered.
Q_DECLARE_METATYPE(ks::ui::Extents)

namespace ks::ui {

namespace {

// Four ints in one structure, so the reply carries the signature (iiii).
QDBusArgument& operator<<(QDBusArgument& out, const Extents& box) {
    out.beginStructure();
    out << box.x << box.y << box.width << box.height;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, Extents& box) {
    in.beginStructure();
    in >> box.x >> box.y >> box.width >> box.height;
    in.endStructure();
    return in;
}

constexpr QLatin1String kComponent("org.a11y.atspi.Component");
// AT-SPI's coordinate types.
constexpr uint kScreenCoordinates = 0;
// Any value other than this one is answered as screen coordinates.
constexpr uint kWindowCoordinates = 1;

QScreen* screenOf(QAccessibleInterface* face) {
    QWindow* window = face ? face->window() : nullptr;
    QScreen* screen = window ? window->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

// Qt keeps a screen's top-left corner in the screen's own pixels and scales from there.
QPoint toScreen(QPoint logical, const QScreen& screen) {
    const QPoint origin = screen.geometry().topLeft();
    const double ratio = screen.devicePixelRatio();
    // At origin (1920, 0) and ratio 2, the logical point (2020, 50) becomes (1920 + 100 * 2, 0 +
    // 50 * 2) = (2120, 100).
    return origin + QPoint(static_cast<int>(std::lround((logical.x() - origin.x()) * ratio)),
                           static_cast<int>(std::lround((logical.y() - origin.y()) * ratio)));
}

// A point a client gives may be anything: worked out in doubles, kept within int; less a corner
// for a point within a window.
QPoint toLogical(QPointF device, const QScreen& screen, QPointF corner = {}) {
    const QPointF origin = screen.geometry().topLeft();
    const double ratio = screen.devicePixelRatio();
    const auto whole = [](double value) {
        // Values beyond int are clamped to INT_MIN or INT_MAX rather than overflowing in the cast.
        return static_cast<int>(std::clamp(std::floor(value), double(INT_MIN), double(INT_MAX)));
    };
    // The inverse of toScreen: (2120, 100) at origin (1920, 0) and ratio 2 gives (2020, 50).
    return {whole(origin.x() + (device.x() - origin.x()) / ratio - corner.x()),
            whole(origin.y() + (device.y() - origin.y()) / ratio - corner.y())};
}

QRect toScreen(const QRect& logical, const QScreen& screen) {
    const QPoint topLeft = toScreen(logical.topLeft(), screen);
    // Both corners are rounded, and the size is taken as their difference, so rounding cannot open
    // gaps between neighbouring objects: at ratio 1.5, x 1 and width 1 give corners 2 and 3, so
    // width 1.
    const QPoint end =
        toScreen(logical.topLeft() + QPoint(logical.width(), logical.height()), screen);
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

// The top-left corner of the window that holds the object, on the screen, in logical pixels.
QPoint windowCorner(QAccessibleInterface* face) {
    QAccessibleInterface* top = face;
    // Stops at the object whose parent has no parent of its own; depth 64 bounds the walk.
    for (int depth = 0; top && top->parent() && depth < 64; ++depth) {
        QAccessibleInterface* up = top->parent();
        if (!up->parent()) break;  // the application
        top = up;
    }
    return top ? top->rect().topLeft() : QPoint();
}

// The object's place in screen pixels, on the screen or within its window.
QRect placeOf(QAccessibleInterface* face, uint coordinates, const QScreen& screen) {
    const QRect onScreen = toScreen(face->rect(), screen);
    if (coordinates != kWindowCoordinates) return onScreen;
    // The window's corner is scaled to screen pixels before it is subtracted, so both terms are in
    // the same pixels.
    return onScreen.translated(-toScreen(windowCorner(face), screen));
}

bool scaled(const QScreen* screen) {
    return screen && screen->devicePixelRatio() != 1.0;
}

}  // namespace

std::optional<QDBusMessage> answerForPlace(const QDBusMessage& call, QAccessibleInterface* face) {
    if (call.interface() != kComponent || !face || !face->isValid()) return std::nullopt;
    const QScreen* screen = screenOf(face);
    if (!scaled(screen)) return std::nullopt;
    const QString member = call.member();
    const QList<QVariant> args = call.arguments();
    // A call without arguments counts as screen coordinates.
    const uint coordinates = args.isEmpty() ? kScreenCoordinates : args[0].toUInt();
    if (member == QLatin1String("GetExtents")) {
        static const QMetaType registered = qDBusRegisterMetaType<Extents>();
        Q_UNUSED(registered);
        const QRect place = placeOf(face, coordinates, *screen);
        return call.createReply(
            QVariant::fromValue(Extents{place.x(), place.y(), place.width(), place.height()}));
    }
    if (member == QLatin1String("GetPosition")) {
        const QRect place = placeOf(face, coordinates, *screen);
        return call.createReply(QList<QVariant>{place.x(), place.y()});
    }
    if (member == QLatin1String("GetSize")) {
        // A size does not depend on the coordinate type.
        const QRect place = placeOf(face, kScreenCoordinates, *screen);
        return call.createReply(QList<QVariant>{place.width(), place.height()});
    }
    return std::nullopt;
}

QDBusMessage withLogicalPoint(QDBusMessage call, QAccessibleInterface* face) {
    const QString member = call.member();
    if (call.interface() != kComponent ||
        (member != QLatin1String("Contains") && member != QLatin1String("GetAccessibleAtPoint")))
        return call;
    const QScreen* screen = screenOf(face);
    QList<QVariant> args = call.arguments();
    if (!scaled(screen) || args.size() != 3) return call;
    const QPointF point(args[0].toInt(), args[1].toInt());
    QPoint logical;
    // A window-relative device point is first made screen-relative by adding the window corner in
    // screen pixels, then converted and made window-relative again with the logical corner.
    if (args[2].toUInt() == kWindowCoordinates && face) {
        const QPoint corner = windowCorner(face);
        logical = toLogical(point + QPointF(toScreen(corner, *screen)), *screen, corner);
    } else {
        logical = toLogical(point, *screen);
    }
    args[0] = logical.x();
    args[1] = logical.y();
    call.setArguments(args);
    return call;
}

}  // namespace ks::ui
