// The real program in an automatic run: all 12 rows filled, "Auto", "Start", and the time until
// the 100-year limit halts the run, every draw shown. Reports wall time, main-thread CPU time per
// draw and how quickly a click on "Stop" takes effect during a run.
#include <QElapsedTimer>
#include <algorithm>

#include "bench_support.h"
#include "ui/main/main_window.h"

namespace {

using ks::bench::threadCpuSeconds;

void hundredYears(ks::ui::Program& program, const char* label) {
    ks::Game& game = program.game();
    auto& view = program.view();
    view.run([&] { game.click(ks::id::ResetBalance); });  // calendar back to 0
    const auto drawsBefore = game.state().A;
    QElapsedTimer wall;
    const double cpuBefore = threadCpuSeconds();
    wall.start();
    view.run([&] { game.click(ks::id::StartButton); });
    ks::bench::runUntil([&] { return !ks::bench::running(game); });
    const double seconds = static_cast<double>(wall.nsecsElapsed()) * 1e-9;
    const double cpu = threadCpuSeconds() - cpuBefore;
    const auto draws = (game.state().A - drawsBefore).raw() / ks::Currency::kScale;
    std::printf("%-34s %5lld draws  wall %.2f s (%.2f x 1 ms pacing)  cpu/draw %.3f ms\n", label,
                static_cast<long long>(draws), seconds,
                seconds / (static_cast<double>(draws) * 1e-3),
                cpu / static_cast<double>(draws) * 1e3);
}

void stopReaction(ks::ui::Program& program) {
    ks::Game& game = program.game();
    auto& view = program.view();
    view.run([&] { game.click(ks::id::StartButton); });
    QElapsedTimer sinceClick;
    double worstMs = 0, sumMs = 0;
    constexpr int kTries = 20;
    for (int i = 0; i < kTries; ++i) {
        QEventLoop settle;
        QTimer::singleShot(30, &settle, &QEventLoop::quit);
        settle.exec();
        // The click arrives as an event while draws are running.
        QEventLoop done;
        sinceClick.start();
        QTimer::singleShot(0, [&] {
            view.run([&] { game.click(ks::id::StopButton); });
            const double ms = static_cast<double>(sinceClick.nsecsElapsed()) * 1e-6;
            worstMs = std::max(worstMs, ms);
            sumMs += ms;
            done.quit();
        });
        done.exec();
        view.run([&] { game.click(ks::id::StartButton); });
    }
    view.run([&] { game.click(ks::id::StopButton); });
    std::printf("%-34s mean %.3f ms  worst %.3f ms (%d clicks)\n", "Stop click to halt",
                sumMs / kTries, worstMs, kTries);
}

}  // namespace

int main(int argc, char** argv) {
    ks::bench::quietOffscreenWarnings();
    QApplication app(argc, argv);
    ks::ui::prepareApplication(app);
    ks::ui::Program program;
    ks::Game& game = program.game();
    auto& view = program.view();
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    ks::bench::readyForAutomaticRun(program);

    hundredYears(program, "100 years, statistics hidden");
    view.run([&] { game.click(ks::id::StatisticsButton); });
    hundredYears(program, "100 years, statistics shown");
    view.run([&] { game.click(ks::id::CloseStatistics); });
    stopReaction(program);
    return 0;
}
