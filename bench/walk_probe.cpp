// The real program, past its splash, with one key press ("7", then Return, typed on the main
// window) and one draw ("Z") each inside a function of its own, so that a call-graph profiler
// can collect exactly what they run: `make walk` counts the program's own functions and files
// under each (callgrind).
#include <QApplication>
#include <QTest>
#include <cstdio>

#include "bench_support.h"
#include "ui/main/main_window.h"

namespace {

// Until nothing is left to do: posted events, queued calls and zero timers.
void settle() {
    for (int pass = 0; pass < 5; ++pass) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents(QEventLoop::AllEvents);
    }
}

void typeNumber(QWidget* window, Qt::Key digit) {
    QTest::keyClick(window, digit);
    QTest::keyClick(window, Qt::Key_Return);
    settle();
}

void draw(QWidget* window) {
    QTest::keyClick(window, Qt::Key_Z);
    settle();
}

}  // namespace

// Outside any namespace and never inlined: the profiler collects inside these two only.
extern "C" __attribute__((noinline)) void walkKeyPress(QWidget* window) {
    typeNumber(window, Qt::Key_7);
}

extern "C" __attribute__((noinline)) void walkDraw(QWidget* window) {
    draw(window);
}

int main(int argc, char** argv) {
    ks::bench::quietOffscreenWarnings();
    QApplication app(argc, argv);
    ks::ui::prepareApplication(app);
    ks::ui::Program program;
    ks::bench::pastSplash(program);
    QWidget& window = program.mainWindow();
    window.activateWindow();
    settle();
    // The first five numbers of row 1 and a draw are typed unmeasured, so that first-time work
    // (fonts, caches) is not counted; the "7" completes the row, so the draw finds a full one.
    for (const Qt::Key digit : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5})
        typeNumber(&window, digit);
    walkKeyPress(&window);
    draw(&window);
    walkDraw(&window);
    std::printf("draws %lld\n", static_cast<long long>(ks::bench::drawsSoFar(program.game())));
    std::fflush(stdout);
    std::_Exit(0);  // the ticket's background sums are of no interest here
}
