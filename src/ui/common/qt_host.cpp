#include "ui/common/qt_host.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>

namespace ks::ui {

QtHost::QtHost(std::function<void()> beforeMessage) : beforeMessage_(std::move(beforeMessage)) {}

void QtHost::showMessage(std::string_view text) {
    if (beforeMessage_) beforeMessage_();
    // No title of its own: the platform then shows the application's name.
    QMessageBox box(QMessageBox::NoIcon, QString(),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                    QMessageBox::Ok, parent_);
    box.setObjectName(QStringLiteral("Message"));
    // Some styles put an icon on the standard buttons; the box shows text alone.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

void QtHost::exitProgram() {
    // Nothing is saved; every window goes at once and no further event is handled.
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    QCoreApplication::exit(0);
}

}  // namespace ks::ui
