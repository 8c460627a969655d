// The program as main() starts it, until its first window (the splash) is painted.
#include "app/program.h"
#include "first_paint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    new ks::bench::FirstPaintReport(app);
    ks::ui::prepareApplication(app);
    ks::ui::Program program;
    return QApplication::exec();
}
