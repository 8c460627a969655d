// A soak run of the real program: a full ticket in "Auto" for 1000 years of weekly draws (52 000),
// "Start" pressed again whenever the run halts (it does at 100 years). Reports the resident memory
// after every 100 years and its peak, which must not grow with the number of draws.
//   ui_soak_bench [CENTURIES] [auswertung]   the second argument keeps "Auswertung" open.
#include <QElapsedTimer>
#include <cstdio>

#include "bench_support.h"

int main(int argc, char** argv) {
    constexpr std::int64_t kDrawsPerCentury = 5200;
    const int centuries = argc > 1 ? std::atoi(argv[1]) : 10;

    ks::bench::quietOffscreenWarnings();
    QApplication app(argc, argv);
    ks::ui::prepareApplication(app);
    ks::ui::Program program;
    ks::Game& game = program.game();
    std::printf("platform: %s, %d x 100 years\n", qPrintable(QGuiApplication::platformName()),
                centuries);
    ks::bench::readyForAutomaticRun(program);
    if (argc > 2 && std::string(argv[2]) == "auswertung") {
        program.view().run([&] { game.openEvaluation(); });
        std::printf("with \"Auswertung\" open\n");
    }

    QElapsedTimer wall;
    wall.start();
    int starts = 0;
    for (int century = 1; century <= centuries; ++century) {
        const std::int64_t target = century * kDrawsPerCentury;
        ks::bench::runUntil([&] {
            if (ks::bench::drawsSoFar(game) >= target) return true;
            if (!ks::bench::running(game)) {
                program.view().run([&] { game.click(ks::id::StartButton); });  // "Start"
                ++starts;
            }
            return false;
        });
        std::printf("%4d years  %6lld draws  %6.1f s  RSS %6ld KiB  peak %6ld KiB\n", century * 100,
                    static_cast<long long>(ks::bench::drawsSoFar(game)),
                    static_cast<double>(wall.elapsed()) / 1000.0, ks::bench::statusKiB("VmRSS"),
                    ks::bench::statusKiB("VmHWM"));
        std::fflush(stdout);
    }
    program.view().run([&] { game.click(ks::id::StopButton); });  // "Stop"
    std::printf("\"Start\" pressed %d times\n", starts);
    return 0;
}
