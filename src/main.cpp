#include <QApplication>

#include "ui/common/application.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ks::ui::prepareApplication(app);
    // The main window starts hidden; its start-up timer brings up the splash window.
    ks::ui::Program program;
    return QApplication::exec();
}
