#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include "ui/windows/message_dialog.h"

#include "engine/calendar.h"
#include "engine/xoshiro_random.h"
#include "support/scripted_random.h"
#include "ui/common/game_view.h"
#include "ui/main/main_window.h"
#include "ui/windows/qt_host.h"

namespace ks::testing {
namespace {

// Real numbers, and a note of every draw that begins while a message box is open: the timer keeps
// firing inside the box's own event loop, and no draw may start there.
class WatchedRandom final : public RandomSource {
  public:
    void seed(float seconds) override {
        ++drawAttempts;
        if (QApplication::activeModalWidget()) ++attemptsInsideBox;
        inner_.seed(seconds);
    }
    float next() override { return inner_.next(); }

    int drawAttempts = 0;
    int attemptsInsideBox = 0;

  private:
    XoshiroRandom inner_{20261212};
};

// The main window with real message boxes, each closed by the "user" after a few milliseconds
// during which the automatic run's timer fires many times.
class Reentrancy : public ::testing::Test {
  protected:
    WatchedRandom random;
    FixedClock clock;
    ui::QtHost host{[this] { view.flush(); }};
    Game game{host, random, clock};
    ui::GameView view{game};
    ui::MainWindow window{view};
    QTimer closer;
    QPointer<ui::MessageDialog> lastSeen;
    int boxesClosed = 0;
    int mostBoxesOpen = 0;
    int ticksInsideBox = 0;

    void SetUp() override {
        host.setDialogParent(&window);
        view.run([&] { game.splashStart(); });
        // The "user" looks at each box twice: the first time an event reaches the game as the
        // timer's would (Qt never lets Timer1 fire inside its own handler, but other events come
        // through), the second time the box is closed. The watcher keeps watching inside boxes
        // that such an event may open.
        closer.setInterval(5);
        QObject::connect(&closer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<ui::MessageDialog*>(QApplication::activeModalWidget());
            if (!box) return;
            int open = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                open += qobject_cast<ui::MessageDialog*>(w) && w->isVisible();
            mostBoxesOpen = std::max(mostBoxesOpen, open);
            if (box != lastSeen && open == 1) {
                lastSeen = box;
                ++ticksInsideBox;
                QTimer::singleShot(0, &window, [this] { view.run([this] { game.tick(); }); });
                return;
            }
            box->accept();
            ++boxesClosed;
        });
        closer.start();
    }

    void click(const char* name) {
        auto* widget = window.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(widget, nullptr) << name;
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    // Runs the event loop itself; QTest::qWait() sleeps between its rounds and would let the
    // 1 ms timer fire only now and then.
    static void runFor(int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Runs the event loop until the run has made a few more draws (or two seconds have passed):
    // a busy machine or a sanitizer build may make far fewer than one a millisecond.
    void runForDraws(std::int64_t more) {
        const std::int64_t until = game.state().drawCount + more;
        for (int waited = 0; waited < 2000 && game.state().drawCount < until; waited += 10)
            runFor(10);
    }
    void key(int n) { click(QStringLiteral("Command%1").arg(n).toLatin1().constData()); }
};

TEST_F(Reentrancy, RunGoesOnWhileBoxesComeAndGoWithoutNestedDrawsOrDoubleBookings) {
    for (int round = 0; round < 4; ++round) {
        click("Command51");                    // "Alle Zahlen löschen"
        for (int n = 1; n <= 12; ++n) key(n);  // tip rows 1 and 2
        click("Option2");
        click("Command50");  // "Start"
        runForDraws(3);
        click("Command53");  // "Stop"

        key(20);
        key(20);             // the duplicate warning, in the halted run
        click("Command50");  // the incomplete third row ends the run in a box
        runFor(40);
        EXPECT_TRUE(game.control(id::ManualOption).checked);

        click("Command51");
        click("Option2");
        click("Command50");  // the empty ticket ends the run in a box
        runFor(40);
        EXPECT_TRUE(game.control(id::ManualOption).checked);
    }

    EXPECT_EQ(random.attemptsInsideBox, 0);
    EXPECT_EQ(mostBoxesOpen, 1);
    EXPECT_EQ(boxesClosed, 12);  // three a round, none nested
    EXPECT_EQ(ticksInsideBox, boxesClosed);

    // Every draw was booked exactly once: weeks, stake and statistics agree.
    const GameState& s = game.state();
    const std::int64_t draws = s.drawCount;
    EXPECT_EQ(s.completedYears * calendar::kWeeksPerYear + s.weekOfYear, draws);
    EXPECT_GT(draws, 8);
    EXPECT_LE(draws, random.drawAttempts);
    EXPECT_EQ(s.totalStake, Currency::fromRaw(25000) * draws);  // two rows at 1,25 DM
    std::int64_t drawn = 0;
    for (const auto counter : s.frequencies) drawn += counter;
    EXPECT_EQ(drawn, 6 * draws);
}

}  // namespace
}  // namespace ks::testing
