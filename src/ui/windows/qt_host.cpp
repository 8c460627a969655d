#include "ui/windows/qt_host.h"

#include <QApplication>

#include "ui/windows/message_dialog.h"

namespace ks::ui {

QtHost::QtHost(std::function<void()> beforeMessage) : beforeMessage_(std::move(beforeMessage)) {}

void QtHost::showMessage(std::string_view text) {
    if (beforeMessage_) beforeMessage_();
    MessageDialog box(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), parent_);
    box.exec();
}

void QtHost::exitProgram() {
    // Nothing is saved; every window goes at once and no further event is handled.
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    QCoreApplication::exit(0);
}

}  // namespace ks::ui
