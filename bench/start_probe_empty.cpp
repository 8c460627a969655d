// The least a Qt Widgets program does before its first window is painted: an empty QWidget.
#include "first_paint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    new ks::bench::FirstPaintReport(app);
    QWidget window;
    window.resize(200, 100);
    window.show();
    return QApplication::exec();
}
