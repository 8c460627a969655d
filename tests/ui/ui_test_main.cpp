#include <gtest/gtest.h>

#include <QApplication>

#include "ui/common/fonts.h"
#include "ui/main/accessible_controls.h"
#include "ui/windows/accessible_windows.h"

// Widget tests need one application object and no display.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ks::ui::installFontSubstitutes();
    ks::ui::installAccessibleControls();
    ks::ui::installAccessibleWindows();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
