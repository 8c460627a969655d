#include <gtest/gtest.h>

#include <QApplication>

#include "app/program.h"

// Widget tests need one application object and no display.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ks::ui::prepareApplication(app);  // the program's style, palette, fonts and accessibility
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
