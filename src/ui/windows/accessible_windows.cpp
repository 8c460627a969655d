/*
 * Registers a Qt accessibility factory that gives notice windows and message dialogs the alert
 * role and auxiliary and evaluation windows the window role. For any other class it returns null,
 * so Qt goes on to its other factories or its default interface.
 */
#include "ui/windows/accessible_windows.h"

#include <QAccessibleWidget>

#include "ui/windows/aux_window.h"
#include "ui/windows/evaluation_window.h"
#include "ui/windows/message_dialog.h"
#include "ui/windows/notice_window.h"

namespace ks::ui {

namespace {

QAccessibleInterface* accessibleWindow(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    // Objects that are not widgets get no interface from this factory.
    if (widget == nullptr) return nullptr;
    // Asked class by class up from the object's own, so a notice is found before its base.
    if (className == QLatin1String(NoticeWindow::staticMetaObject.className()) ||
        className == QLatin1String(MessageDialog::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::AlertMessage);
    if (className == QLatin1String(AuxWindow::staticMetaObject.className()) ||
        className == QLatin1String(EvaluationWindow::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Window);
    // Null leaves the choice to Qt for every other class name.
    return nullptr;
}

}  // namespace

void installAccessibleWindows() {
    QAccessible::installFactory(accessibleWindow);
}

}  // namespace ks::ui
