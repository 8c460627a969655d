#include <QApplication>
#include <csignal>

#include "app/program.h"
#include "app/screen_fit.h"

namespace {

// The game's windows stand at fixed places on the screen, which a Wayland compositor does not let
// a program choose. Where an X server runs beside it (XWayland), take that path; where it does not
// answer, Qt falls back to the next platform of the list and the game starts on Wayland. A
// platform the user chose stays.
void preferX11UnderWayland() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
        !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return;
    const bool x11Named = !qEnvironmentVariableIsEmpty("DISPLAY");
    qputenv("QT_QPA_PLATFORM", x11Named ? "xcb;wayland" : "wayland;xcb");
}

// A write to a display or bus that has gone away would end the program by SIGPIPE without a
// word. Ignored, the write fails instead, and Qt ends the program with its own line on stderr
// ("The X11 connection broke ...").
void survivePeerGone() {
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace

int main(int argc, char** argv) {
    survivePeerGone();
    preferX11UnderWayland();
    ks::ui::fitToScreen(argc, argv);
    QApplication app(argc, argv);
    ks::ui::prepareApplication(app);
    // The main window starts hidden; its start-up timer brings up the splash window.
    ks::ui::Program program;
    return QApplication::exec();
}
