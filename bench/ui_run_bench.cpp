// The real program in an automatic run: all 12 rows filled, "Auto", "Start", and the time until
// the 100-year limit halts the run. Beside it, in the same process, an empty 1 ms timer ticking
// 5200 times beside the shown window: the pace a plain timer would give. Reports the wall time
// against 5200 ms and against that timer, how late the draws began against their millisecond
// slots, the longest time between two draws with the main thread's CPU time in it (a stall of
// the program or of the machine), how many draws reached the screen before the next began,
// main-thread CPU time per draw, and how quickly a click on "Stop" takes effect during a run; the
// run again with the window "Auswertung" open beside it.
#include <QElapsedTimer>
#include <QTableWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "bench_support.h"
#include "modes/run_pace.h"
#include "ui/main/main_window.h"
#include "ui/windows/evaluation_window.h"

namespace {

using ks::bench::threadCpuSeconds;
constexpr int kTicks = 5200;
constexpr double kNominalSeconds = kTicks * 1e-3;

double nowSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[at];
}

double emptyTimerSeconds() {
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(1);
    int ticks = 0;
    QEventLoop loop;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (++ticks == kTicks) loop.quit();
    });
    QElapsedTimer wall;
    wall.start();
    timer.start();
    loop.exec();
    return static_cast<double>(wall.nsecsElapsed()) * 1e-9;
}

// Watches a run from outside: when each draw began (the timer event that led to it) and whether
// the main window synced its widgets to the screen before the next draw began. How late a draw
// began is measured against two timetables: the slots counted from "Start", and the timetable the
// run keeps, which starts afresh one slot after a draw that came more than the stall limit late.
class RunWatch final : public QObject {
  public:
    RunWatch(ks::ui::Program& program) : game_(program.game()) {
        window_ = &program.mainWindow();
        timer_ = window_->findChild<QTimer*>(QStringLiteral("Timer1"));
        timer_->installEventFilter(this);
        window_->installEventFilter(this);
        // Connected after the window's own handler, so this runs after the draw.
        connect(timer_, &QTimer::timeout, this, [this] { afterTimeout(); });
    }

    void begin(double start) {
        start_ = start;
        longestGap_ = {};
        lastDrawCpu_ = threadCpuSeconds();
        lastDrawEnd_ = start;
        late_.clear();
        scheduleLate_.clear();
        painted_ = 0;
        looks_ = 0;
        restarts_ = 0;
        scheduleSlot_ = start + kSlotSeconds;
        pending_ = false;
    }
    // After the run has halted and the event loop had its turn.
    void end() {
        if (pending_ && framesSince_ > 0) ++painted_;
        pending_ = false;
    }

    // Against the slots counted from "Start".
    const std::vector<double>& lateMs() const { return late_; }
    // Against the slots of the timetable in force, which starts afresh after a stall.
    const std::vector<double>& scheduleLateMs() const { return scheduleLate_; }
    int restarts() const { return restarts_; }
    int looks() const { return looks_; }
    double lastDrawEnd() const { return lastDrawEnd_; }
    // The longest time from the end of one draw to the end of the next, and the main thread's
    // CPU time in it: near the gap itself when the program was busy, near nothing when it waited
    // for another process or was not given a core.
    struct Gap {
        double wallMs = 0, cpuMs = 0;
    };
    Gap longestGap() const { return longestGap_; }
    int painted() const { return painted_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == timer_ && event->type() == QEvent::Timer) {
            firedAt_ = nowSeconds();
            drawsAtFire_ = ks::bench::drawsSoFar(game_);
        } else if (watched == window_ && event->type() == QEvent::UpdateRequest) {
            ++framesSince_;
        }
        return false;
    }

  private:
    void afterTimeout() {
        if (ks::bench::drawsSoFar(game_) == drawsAtFire_) {  // a look at the clock only
            ++looks_;
            return;
        }
        if (pending_ && framesSince_ > 0) ++painted_;
        const double slot = start_ + static_cast<double>(late_.size() + 1) * kSlotSeconds;
        late_.push_back((firedAt_ - slot) * 1e3);
        const double scheduleLate = firedAt_ - scheduleSlot_;
        scheduleLate_.push_back(scheduleLate * 1e3);
        if (scheduleLate > kStallLimitSeconds) {
            scheduleSlot_ = firedAt_;
            ++restarts_;
        }
        scheduleSlot_ += kSlotSeconds;
        pending_ = true;
        framesSince_ = 0;
        const double now = nowSeconds(), cpu = threadCpuSeconds();
        if ((now - lastDrawEnd_) * 1e3 > longestGap_.wallMs)
            longestGap_ = {(now - lastDrawEnd_) * 1e3, (cpu - lastDrawCpu_) * 1e3};
        lastDrawEnd_ = now;
        lastDrawCpu_ = cpu;
    }

    static constexpr double kSlotSeconds =
        std::chrono::duration<double>(ks::modes::RunPace::Settings{}.slot).count();
    static constexpr double kStallLimitSeconds =
        std::chrono::duration<double>(ks::modes::RunPace::Settings{}.stallLimit).count();

    ks::Game& game_;
    QWidget* window_ = nullptr;
    QTimer* timer_ = nullptr;
    double start_ = 0, firedAt_ = 0, lastDrawEnd_ = 0, lastDrawCpu_ = 0, scheduleSlot_ = 0;
    Gap longestGap_;
    std::int64_t drawsAtFire_ = 0;
    std::vector<double> late_;
    int painted_ = 0, framesSince_ = 0, looks_ = 0, restarts_ = 0;
    std::vector<double> scheduleLate_;
    bool pending_ = false;
};

void hundredYears(ks::ui::Program& program, RunWatch& watch, double emptySeconds,
                  const char* label) {
    ks::Game& game = program.game();
    auto& view = program.view();
    // The commands themselves: with the statistics panel open the user could reach neither
    // "Bilanz löschen" nor "Start", which it covers.
    view.run([&] { game.resetBalance(); });  // calendar back to 0
    QApplication::processEvents();
    const auto drawsBefore = ks::bench::drawsSoFar(game);
    const double cpuBefore = threadCpuSeconds();
    const double start = nowSeconds();
    watch.begin(start);
    view.run([&] { game.runModeCommand(ks::modes::Command::Start); });
    ks::bench::runUntil([&] { return !ks::bench::running(game); });
    QApplication::processEvents();  // the last draw's paint
    const double cpu = threadCpuSeconds() - cpuBefore;
    watch.end();
    // The run ends inside its last draw; the wall time counts up to the end of that draw.
    const double seconds = watch.lastDrawEnd() - start;
    const auto draws = ks::bench::drawsSoFar(game) - drawsBefore;
    const auto& late = watch.lateMs();
    std::printf("%-30s %5lld draws  wall %.3f s = %.3f x 5200 ms = %.3f x empty timer\n", label,
                static_cast<long long>(draws), seconds, seconds / kNominalSeconds,
                seconds / emptySeconds);
    const auto& own = watch.scheduleLateMs();
    std::printf(
        "%-30s late against its slots: median %.3f ms  p99 %.3f ms  max %.3f ms  "
        "(fresh timetables after a stall: %d)\n",
        "", percentile(own, 0.5), percentile(own, 0.99), percentile(own, 1.0), watch.restarts());
    std::printf("%-30s late against slots from Start: median %.3f ms  p99 %.3f ms  max %.3f ms\n",
                "", percentile(late, 0.5), percentile(late, 0.99), percentile(late, 1.0));
    const auto gap = watch.longestGap();
    std::printf("%-30s longest time between two draws: %.3f ms, main-thread CPU in it %.3f ms\n",
                "", gap.wallMs, gap.cpuMs);
    std::printf("%-30s painted %d/%lld  cpu/draw %.3f ms  timeouts without a draw %d\n", "",
                watch.painted(), static_cast<long long>(draws),
                cpu / static_cast<double>(draws) * 1e3, watch.looks());
    std::fflush(stdout);
}

void stopReaction(ks::ui::Program& program) {
    ks::Game& game = program.game();
    auto& view = program.view();
    view.run([&] { game.click(ks::id::StartButton); });
    QElapsedTimer sinceClick;
    double worstMs = 0, sumMs = 0;
    std::int64_t drawsBetween = 0;
    constexpr int kTries = 20;
    for (int i = 0; i < kTries; ++i) {
        QEventLoop settle;
        QTimer::singleShot(30, &settle, &QEventLoop::quit);
        settle.exec();
        // The click arrives as an event while draws are running.
        QEventLoop done;
        const auto drawsAtClick = ks::bench::drawsSoFar(game);
        sinceClick.start();
        QTimer::singleShot(0, [&] {
            drawsBetween += ks::bench::drawsSoFar(game) - drawsAtClick;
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
    std::printf(
        "%-30s mean %.3f ms  worst %.3f ms  draws between click and halt %lld (%d clicks)\n",
        "Stop click to halt", sumMs / kTries, worstMs, static_cast<long long>(drawsBetween),
        kTries);
}

// The value beside a label in one of the tables of "Auswertung".
QString figure(const QWidget& window, const char* table, const char* label) {
    const auto* t = window.findChild<QTableWidget*>(QString::fromLatin1(table));
    for (int row = 0; t && row < t->rowCount(); ++row)
        if (t->item(row, 0)->text() == QString::fromUtf8(label)) return t->item(row, 1)->text();
    return {};
}

ks::ui::EvaluationWindow* findEvaluation() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<ks::ui::EvaluationWindow*>(w)) return e;
    std::fprintf(stderr, "no window Auswertung\n");
    std::exit(1);
}

void printLoad() {
    std::ifstream in("/proc/loadavg");
    std::string one, five;
    in >> one >> five;
    std::printf("load average: %s (1 min) %s (5 min)\n", one.c_str(), five.c_str());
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
    printLoad();
    ks::bench::readyForAutomaticRun(program);
    RunWatch watch(program);

    const double empty = emptyTimerSeconds();
    std::printf("%-30s %5d ticks  wall %.3f s = %.3f x 5200 ms\n", "empty 1 ms timer", kTicks,
                empty, empty / kNominalSeconds);
    hundredYears(program, watch, empty, "100 years, statistics hidden");
    view.run([&] { game.click(ks::id::StatisticsButton); });
    hundredYears(program, watch, empty, "100 years, statistics shown");
    view.run([&] { game.click(ks::id::CloseStatistics); });

    // The window "Auswertung" beside the run: it catches up at most 25 times a second.
    QElapsedTimer sinceOpened;
    sinceOpened.start();
    view.run([&] { game.openEvaluation(); });
    QApplication::processEvents();
    auto* evaluation = findEvaluation();
    // The band of most players of this ticket, as the window shows it: a share instead of
    // "wird berechnet …".
    const auto bandShown = [evaluation] {
        return figure(*evaluation, "TypicalTable", "Im Plus nach 1 Jahr").endsWith(u'%');
    };
    ks::bench::runUntil(bandShown);
    std::printf("%-30s the band of most players showed %lld ms after the window opened\n", "",
                static_cast<long long>(sinceOpened.elapsed()));
    // Every update of the window shows the count of draws anew.
    int refreshes = 0;
    QObject refreshWatch;
    const auto* balance = evaluation->findChild<QTableWidget*>(QStringLiteral("BalanceTable"));
    QObject::connect(
        balance->model(), &QAbstractItemModel::dataChanged, &refreshWatch,
        [&refreshes](const QModelIndex& from, const QModelIndex& to) {
            constexpr int kDrawCountRow = 0;  // "Ziehungen seit „Bilanz löschen“"
            if (from.row() <= kDrawCountRow && kDrawCountRow <= to.row() && to.column() >= 1)
                ++refreshes;
        });
    // A new quota just before "Start": the band is worked out anew while the run goes.
    QElapsedTimer sinceQuota;
    qint64 bandAtQuotaMs = -1;
    const auto* typical = evaluation->findChild<QTableWidget*>(QStringLiteral("TypicalTable"));
    QObject::connect(typical->model(), &QAbstractItemModel::dataChanged, &refreshWatch, [&] {
        if (bandAtQuotaMs < 0 && bandShown()) bandAtQuotaMs = sinceQuota.elapsed();
    });
    sinceQuota.start();
    view.run([&] { game.editText(ks::id::quotaField(0), "11"); });
    QElapsedTimer evaluationWall;
    evaluationWall.start();
    hundredYears(program, watch, empty, "100 years, Auswertung open");
    const double evaluationSeconds = static_cast<double>(evaluationWall.nsecsElapsed()) * 1e-9;
    std::printf("%-30s %d updates of the window in %.3f s = %.1f a second\n", "", refreshes,
                evaluationSeconds, refreshes / evaluationSeconds);
    std::printf("%-30s the band at the new quota showed %lld ms after it, during the run\n", "",
                static_cast<long long>(bandAtQuotaMs));
    view.run([&] { game.closeEvaluation(); });
    stopReaction(program);
    printLoad();
    return 0;
}
