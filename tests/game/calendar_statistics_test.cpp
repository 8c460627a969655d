/*
 * Tests the week and year counters and the per-number frequency boxes. The fixture's ticket 43..48
 * never matches its draws, so every draw just advances the calendar and the counters.
 */
#include <numeric>

#include "support/game_fixture.h"

namespace ks::testing {
namespace {

// Draws with a repeating pattern of distinct numbers, none matching the ticket 43..48.
class Calendar : public GameFixture {
  protected:
    void SetUp() override { enter({43, 44, 45, 46, 47, 48}); }
    void drawMany(int count) {
        for (int i = 0; i < count; ++i) {
            // base runs 0, 6, …, 30, so six consecutive draws cover 1..36 once each. The
            // Zusatzzahl is always 42.
            const int base = (i * 6) % 36;
            drawNumbers({base + 1, base + 2, base + 3, base + 4, base + 5, base + 6, 42});
        }
    }
    std::int64_t sumOfCounters() const {
        std::int64_t sum = 0;
        for (const auto counter : state().frequencies) sum += counter;
        return sum;
    }
    int boxesShowing(const char* value) const {
        int count = 0;
        for (int n = 1; n <= 49; ++n) count += text(id::statBox(n)) == value;
        return count;
    }
};

TEST_F(Calendar, FirstDrawIsWeekOneOfYearZeroAndCountsSixNumbers) {
    drawMany(1);
    EXPECT_EQ(text(id::Weeks), "1");
    EXPECT_EQ(text(id::Years), "0");
    EXPECT_EQ(boxesShowing("1"), 6);
    EXPECT_EQ(state().frequencies[42 - 1], 0);  // the Zusatzzahl is never counted
}

// 52 draws end year 0. The 53rd begins week 1 of year 1. 5147 more make 5200 draws, which is week
// 52 of year 99. The 5201st draw opens year 100 and is the only step after which the run timer is
// off.
TEST_F(Calendar, YearTurnsAfterWeek52AndTheHundredthYearStopsOnce) {
    struct Step {
        int draws;
        const char* week;
        const char* year;
    };
    int stops = 0;
    game.chooseAuto();
    for (const Step s :
         {Step{52, "52", "0"}, Step{1, "1", "1"}, Step{5147, "52", "99"}, Step{1, "1", "100"}}) {
        game.runModeCommand(modes::Command::Start);
        drawMany(s.draws);
        stops += !game.control(id::RunTimer).enabled;
        EXPECT_EQ(text(id::Weeks), s.week);
        EXPECT_EQ(text(id::Years), s.year);
    }
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(state().drawCount, 5201);
    EXPECT_EQ(text(id::statBox(1)), std::to_string(state().frequencies[1 - 1]));
}

// A balance reset restarts weeks and years but keeps the counters: 3001 draws × 6 numbers. After a
// statistics reset, 10 draws count 60.
TEST_F(Calendar, BalanceResetRestartsTheCalendarAndKeepsTheStatistics) {
    drawMany(3000);
    game.resetBalance();
    drawMany(1);
    EXPECT_EQ(text(id::Weeks), "1");
    EXPECT_EQ(text(id::Years), "0");
    EXPECT_EQ(sumOfCounters(), 6 * 3001);
    game.resetStatistics();
    EXPECT_EQ(boxesShowing("0"), 49);
    drawMany(10);
    EXPECT_EQ(sumOfCounters(), 60);
}

// Number 40 is never drawn in this pattern, so the typed text gives way to its true count of 0 on
// the next draw.
TEST_F(Calendar, EveryDrawRewritesATypedStatisticsBox) {
    drawMany(1);
    game.editText(id::statBox(40), "hallo");
    drawMany(1);
    EXPECT_EQ(text(id::statBox(40)), "0");
}

}  // namespace
}  // namespace ks::testing
