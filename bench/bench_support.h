#pragma once

// What the benchmarks that run the real program share: a quiet offscreen log, a started game with
// a full ticket in "Auto", CPU time and memory readings, and an event loop that runs until told.
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>

#include "app/program.h"

namespace ks::bench {

inline double threadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// A field of /proc/self/status in KiB, e.g. "VmRSS" (now) or "VmHWM" (peak).
inline long statusKiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}

inline bool running(Game& game) {
    return game.control(id::RunTimer).enabled;
}

inline std::int64_t drawsSoFar(const Game& game) {
    return game.state().drawCount;
}

// Runs the event loop until done() says so, asking every 20 ms.
inline void runUntil(const std::function<bool()>& done) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done()) loop.quit();
    });
    poll.start(20);
    loop.exec();
}

// The offscreen platform warns at every raise() of a notice window; that is not news here.
inline void quietOffscreenWarnings() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (!msg.contains(QLatin1String("raise()")))
            std::fprintf(stderr, "%d: %s\n", static_cast<int>(type), qPrintable(msg));
    });
}

// Past the splash window, as after its "Start".
inline void pastSplash(ui::Program& program) {
    Game& game = program.game();
    program.view().run([&] {
        game.startupTick();
        game.splashStart();
    });
}

// Past the splash window, all 72 cells filled, "Auto" chosen.
inline void readyForAutomaticRun(ui::Program& program) {
    Game& game = program.game();
    pastSplash(program);
    program.view().run([&] {
        for (int k = 0; k < 72; ++k) game.pressKey(k % 49 + 1);
        game.click(id::AutoOption);
    });
    QApplication::processEvents();
}

}  // namespace ks::bench
