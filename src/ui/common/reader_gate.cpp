#include "ui/common/reader_gate.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QWidget>
#include <algorithm>
#include <array>
#include <optional>

#include "ui/common/qt_faults.h"
#include "ui/common/reader_places.h"

#if QT_VERSION > KS_QT_FAULTS_CHECKED_ON
#pragma message("ui/common/qt_faults.h: faults checked on Qt 6.4.2; see which are gone")
#endif

namespace ks::ui {

namespace {

// Where Qt's bridge serves every accessible object, and the name of its bus connection.
const QString kObjectsPath = QStringLiteral("/org/a11y/atspi/accessible");
const QString kBridgeConnection = QStringLiteral("a11y");

constexpr QLatin1String kAction("org.a11y.atspi.Action");
constexpr QLatin1String kComponent("org.a11y.atspi.Component");
constexpr QLatin1String kEditableText("org.a11y.atspi.EditableText");
constexpr QLatin1String kSelection("org.a11y.atspi.Selection");
constexpr QLatin1String kTable("org.a11y.atspi.Table");
constexpr QLatin1String kText("org.a11y.atspi.Text");
constexpr QLatin1String kValue("org.a11y.atspi.Value");
constexpr QLatin1String kProperties("org.freedesktop.DBus.Properties");

// A range of text as AT-SPI's GetBoundedRanges returns it: (start, end, text, data).
struct TextRange {
    int start = 0;
    int end = 0;
    QString text;
    QDBusVariant data;
};

}  // namespace

}  // namespace ks::ui

Q_DECLARE_METATYPE(ks::ui::TextRange)

namespace ks::ui {

namespace {

QDBusArgument& operator<<(QDBusArgument& out, const TextRange& range) {
    out.beginStructure();
    out << range.start << range.end << range.text << range.data;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, TextRange& range) {
    in.beginStructure();
    in >> range.start >> range.end >> range.text >> range.data;
    in.endStructure();
    return in;
}

// The object a call is about, by the last part of its path: an id of Qt's, or "root".
QAccessibleInterface* objectAt(const QString& path) {
    const QString last = path.section(QLatin1Char('/'), -1);
    if (last == QLatin1String("root")) return QAccessible::queryAccessibleInterface(qApp);
    bool isNumber = false;
    const QAccessible::Id id = last.toUInt(&isNumber);
    return isNumber ? QAccessible::accessibleInterface(id) : nullptr;
}

// The widget an accessible object belongs to: its own, or that of the nearest object around it.
QWidget* widgetOf(QAccessibleInterface* face) {
    for (int depth = 0; face && depth < 64; ++depth, face = face->parent())
        if (auto* widget = qobject_cast<QWidget*>(face->object())) return widget;
    return nullptr;
}

// What a call does to the game: nothing, act (press, toggle, focus, select), or edit a text or
// a value.
enum class Effect { None, Act, Edit };

Effect effectOf(const QDBusMessage& call) {
    const QString face = call.interface();
    const QString member = call.member();
    if (face == kAction) return member == QLatin1String("DoAction") ? Effect::Act : Effect::None;
    if (face == kEditableText) return Effect::Edit;
    if (face == kComponent)
        return member == QLatin1String("GrabFocus") ? Effect::Act : Effect::None;
    if (face == kSelection) {
        return member.startsWith(QLatin1String("Get")) || member.startsWith(QLatin1String("Is"))
                   ? Effect::None
                   : Effect::Act;
    }
    if (face == kTable) {
        return member.startsWith(QLatin1String("Add")) || member.startsWith(QLatin1String("Remove"))
                   ? Effect::Act
                   : Effect::None;
    }
    if (face == kValue && member == QLatin1String("SetCurrentValue")) return Effect::Edit;
    if (face == kProperties && member == QLatin1String("Set")) return Effect::Edit;  // a value
    return Effect::None;
}

// Whether a user could do the same with the mouse or the keyboard now: nothing behind an open
// message box, and no text or value edited in a widget that is not on screen (an idle editor
// keeps the text of its last visit, so an edit there would be made to an old text; Qt 6.4 crashes
// when the hidden scroll bar of an editor is given a value).
bool reachable(const QWidget* widget, Effect effect) {
    if (!widget) return true;
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && widget->window() != modal) return false;
    if (effect == Effect::Edit)
        return widget->isVisible() && widget->isEnabled() && widget->width() > 1 &&
               widget->height() > 1;
    return true;
}

// The arguments of a table call that name a cell, a row, a column or a cell's index.
enum class TableArgs { None, RowColumn, Row, Column, Index };

TableArgs tableArgsOf(const QString& member) {
    static const std::array<std::pair<QLatin1String, TableArgs>, 18> kinds{{
        {QLatin1String("GetAccessibleAt"), TableArgs::RowColumn},
        {QLatin1String("GetIndexAt"), TableArgs::RowColumn},
        {QLatin1String("GetRowExtentAt"), TableArgs::RowColumn},
        {QLatin1String("GetColumnExtentAt"), TableArgs::RowColumn},
        {QLatin1String("IsSelected"), TableArgs::RowColumn},
        {QLatin1String("GetRowAtIndex"), TableArgs::Index},
        {QLatin1String("GetColumnAtIndex"), TableArgs::Index},
        {QLatin1String("GetRowColumnExtentsAtIndex"), TableArgs::Index},
        {QLatin1String("GetRowDescription"), TableArgs::Row},
        {QLatin1String("GetRowHeader"), TableArgs::Row},
        {QLatin1String("IsRowSelected"), TableArgs::Row},
        {QLatin1String("AddRowSelection"), TableArgs::Row},
        {QLatin1String("RemoveRowSelection"), TableArgs::Row},
        {QLatin1String("GetColumnDescription"), TableArgs::Column},
        {QLatin1String("GetColumnHeader"), TableArgs::Column},
        {QLatin1String("IsColumnSelected"), TableArgs::Column},
        {QLatin1String("AddColumnSelection"), TableArgs::Column},
        {QLatin1String("RemoveColumnSelection"), TableArgs::Column},
    }};
    const auto* kind =
        std::ranges::find_if(kinds, [&](const auto& k) { return k.first == member; });
    return kind == kinds.end() ? TableArgs::None : kind->second;
}

// Qt 6.4's adaptor asks the table for the cell and uses it without looking whether there is
// one: a row, column or index outside the table crashes the program.
bool insideTable(QAccessibleInterface* face, const QDBusMessage& call) {
    const TableArgs kind = tableArgsOf(call.member());
    if (kind == TableArgs::None) return true;
    QAccessibleTableInterface* table = face ? face->tableInterface() : nullptr;
    const QList<QVariant> args = call.arguments();
    if (!table || args.isEmpty()) return false;
    const auto within = [](const QVariant& value, int count) {
        bool isNumber = false;
        const int n = value.toInt(&isNumber);
        return isNumber && n >= 0 && n < count;
    };
    const int rows = table->rowCount();
    const int columns = table->columnCount();
    switch (kind) {
        case TableArgs::RowColumn:
            return args.size() >= 2 && within(args[0], rows) && within(args[1], columns);
        case TableArgs::Row:
            return within(args[0], rows);
        case TableArgs::Column:
            return within(args[0], columns);
        case TableArgs::Index:
            return within(args[0], rows * columns);
        case TableArgs::None:
            break;
    }
    return true;
}

// Qt 6.4's adaptor resizes the inserted text to the length the caller gives before inserting
// it: 2^31 - 1 takes gigabytes and half a minute. The length counts from the text's start and
// never goes past its end; the position lies within the field's text.
QDBusMessage withSaneInsert(QDBusMessage call, QAccessibleInterface* face) {
    QList<QVariant> args = call.arguments();
    if (args.size() != 3) return call;
    const QString text = args[1].toString();
    const int length = args[2].toInt();
    args[2] = (length < 0 || length > text.size()) ? static_cast<int>(text.size()) : length;
    if (QAccessibleTextInterface* shown = face ? face->textInterface() : nullptr)
        args[0] = std::clamp(args[0].toInt(), 0, shown->characterCount());
    call.setArguments(args);
    return call;
}

// Qt 6.4's adaptor reads a second argument of GetAll, which has one, and crashes; it leaves a Set
// of a property other than a value unanswered. The program offers each property by Get, and
// only a value to set.
std::optional<QDBusMessage> answerForProperties(const QDBusMessage& call) {
    if (call.interface() != kProperties) return std::nullopt;
    if (call.member() == QLatin1String("GetAll"))
        return call.createErrorReply(QDBusError::NotSupported,
                                     QStringLiteral("ask for each property with Get"));
    const QList<QVariant> args = call.arguments();
    const bool setsValue = args.size() == 3 && args[0].toString() == kValue &&
                           args[1].toString() == QLatin1String("CurrentValue");
    if (call.member() == QLatin1String("Set") && !setsValue)
        return call.createErrorReply(QDBusError::PropertyReadOnly,
                                     QStringLiteral("only a value can be set"));
    return std::nullopt;
}

// Qt 6.4's adaptor walks every offset between the two it is given, two billion for a range
// from INT_MIN: the range is kept within the text.
QDBusMessage withRangeInText(QDBusMessage call, QAccessibleInterface* face) {
    QList<QVariant> args = call.arguments();
    QAccessibleTextInterface* shown = face ? face->textInterface() : nullptr;
    if (args.size() < 2 || !shown) return call;
    const int length = shown->characterCount();
    args[0] = std::clamp(args[0].toInt(), 0, length);
    args[1] = std::clamp(args[1].toInt(), 0, length);
    call.setArguments(args);
    return call;
}

// Every call that asks for a boolean answer and acts; the others get an empty answer.
bool answersWithBoolean(const QDBusMessage& call) {
    return call.interface() != kProperties && call.member() != QLatin1String("CopyText") &&
           call.member() != QLatin1String("SetCurrentValue");
}

}  // namespace

ReaderGate::ReaderGate(QDBusVirtualObject& adaptor)
    : QDBusVirtualObject(&adaptor), adaptor_(&adaptor) {}

QString ReaderGate::introspect(const QString& path) const {
    return adaptor_ ? adaptor_->introspect(path) : QString();
}

bool ReaderGate::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
    if (!adaptor_) return false;
    QAccessibleInterface* face = objectAt(message.path());
    if (message.interface() == kText && message.member() == QLatin1String("GetBoundedRanges")) {
        // Qt 6.4's adaptor leaves this call without an answer, and the caller waits for its
        // time-out. The program offers no ranges.
        static const QMetaType registered = qDBusRegisterMetaType<QList<TextRange>>();
        Q_UNUSED(registered);
        connection.send(message.createReply(QVariant::fromValue(QList<TextRange>{})));
        return true;
    }
    if (const std::optional<QDBusMessage> answer = answerForProperties(message)) {
        connection.send(*answer);
        return true;
    }
    if (const std::optional<QDBusMessage> answer = answerForPlace(message, face)) {
        connection.send(*answer);
        return true;
    }
    const Effect effect = effectOf(message);
    if (effect != Effect::None && !reachable(widgetOf(face), effect)) {
        connection.send(answersWithBoolean(message) ? message.createReply(false)
                                                    : message.createReply());
        return true;
    }
    if (message.interface() == kTable && !insideTable(face, message)) {
        connection.send(message.createErrorReply(QDBusError::InvalidArgs,
                                                 QStringLiteral("no such cell in this table")));
        return true;
    }
    if (message.interface() == kEditableText && message.member() == QLatin1String("InsertText"))
        return adaptor_->handleMessage(withSaneInsert(message, face), connection);
    if (message.interface() == kText && message.member() == QLatin1String("GetRangeExtents"))
        return adaptor_->handleMessage(withRangeInText(message, face), connection);
    return adaptor_->handleMessage(withLogicalPoint(message, face), connection);
}

bool ReaderGate::install() {
    QDBusConnection bus(kBridgeConnection);
    if (!bus.isConnected()) return false;
    auto* registered = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(kObjectsPath));
    if (!registered) return false;
    if (qobject_cast<ReaderGate*>(registered)) return true;
    auto* gate = new ReaderGate(*registered);  // owned by the adaptor
    bus.unregisterObject(kObjectsPath);
    if (bus.registerVirtualObject(kObjectsPath, gate, QDBusConnection::SubPath)) return true;
    // Should the path be taken meanwhile, the bridge keeps serving on its own.
    bus.registerVirtualObject(kObjectsPath, registered, QDBusConnection::SubPath);
    delete gate;
    return false;
}

namespace {

// Qt's bridge registers its adaptor right after it turns accessibility on, in the same call:
// the gate goes in once that call is done.
class BridgeWatch final : public QObject, public QAccessible::ActivationObserver {
  public:
    explicit BridgeWatch(QObject& application) : QObject(&application) {
        QAccessible::installActivationObserver(this);
        if (QAccessible::isActive()) accessibilityActiveChanged(true);
    }
    ~BridgeWatch() override { QAccessible::removeActivationObserver(this); }
    BridgeWatch(const BridgeWatch&) = delete;
    BridgeWatch& operator=(const BridgeWatch&) = delete;

    void accessibilityActiveChanged(bool active) override {
        if (active)
            QMetaObject::invokeMethod(
                this, [] { ReaderGate::install(); }, Qt::QueuedConnection);
    }
};

}  // namespace

void ReaderGate::guardBridge(QObject& application) {
    new BridgeWatch(application);
}

}  // namespace ks::ui
