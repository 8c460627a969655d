// Start-up time: from the start of a process to its first painted window, for the program (its
// splash window) and for an empty Qt Widgets window, each started RUNS times (default 20) in
// turn, on whatever platform the environment gives (offscreen, xcb on Xvfb, wayland). The
// difference of the medians is what the program adds to what any Qt Widgets program costs.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "monotonic_clock.h"

extern char** environ;

namespace {

// Starts the probe and reads the moment of its first paint; the time from just before the start.
std::optional<double> startToPaintMs(const std::string& probe) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // The platforms' warnings (no runtime folder, no raise() offscreen) are no news here.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args{const_cast<char*>(probe.c_str()), nullptr};
    pid_t child = 0;
    const long long started = ks::bench::monotonicNanoseconds();
    const int spawned = posix_spawn(&child, probe.c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string out;
    char buffer[64];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    waitpid(child, &status, 0);
    if (out.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return static_cast<double>(std::stoll(out) - started) * 1e-6;
}

double at(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5)];
}

void report(const char* what, const std::vector<double>& ms) {
    std::printf("%-26s median %7.1f ms   min %7.1f   90%% %7.1f   max %7.1f   (%zu runs)\n", what,
                at(ms, 0.5), at(ms, 0.0), at(ms, 0.9), at(ms, 1.0), ms.size());
}

}  // namespace

int main(int argc, char** argv) {
    const char* runsText = std::getenv("RUNS");
    const int runs = runsText ? std::max(1, std::atoi(runsText)) : 20;
    const auto here = std::filesystem::path(argv[0]).parent_path();
    const std::string program = (here / "start_probe_program").string();
    const std::string empty = (here / "start_probe_empty").string();
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("start to first painted window, QT_QPA_PLATFORM=%s\n", platform ? platform : "");

    std::vector<double> programMs;
    std::vector<double> emptyMs;
    (void)argc;
    // One of each first, not counted: it fills the file cache.
    for (int run = -1; run < runs; ++run) {
        const auto e = startToPaintMs(empty);
        const auto p = startToPaintMs(program);
        if (!e || !p) {
            std::fprintf(stderr, "start_bench: a probe did not paint a window\n");
            return 1;
        }
        if (run < 0) continue;
        emptyMs.push_back(*e);
        programMs.push_back(*p);
    }
    report("empty QWidget", emptyMs);
    report("Kugelsturm (splash)", programMs);
    std::printf("the program adds             %7.1f ms (difference of the medians)\n",
                at(programMs, 0.5) - at(emptyMs, 0.5));
    return 0;
}
