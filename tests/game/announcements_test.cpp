#include <string>
#include <vector>

#include "support/game_fixture.h"

namespace ks::testing {
namespace {

struct RecordingAnnouncer final : Announcer {
    std::vector<std::string> said;
    void announce(std::string_view text) override { said.emplace_back(text); }
};

class Announcements : public GameFixture {
  protected:
    RecordingAnnouncer announcer;
    void SetUp() override { game.setAnnouncer(&announcer); }

    std::string last() const { return announcer.said.empty() ? "" : announcer.said.back(); }
    void startRun() {
        game.click(id::AutoOption);
        game.click(id::StartButton);
        ASSERT_TRUE(game.control(id::RunTimer).enabled);
    }
};

TEST_F(Announcements, AKeySaysTheCellAndTheNumberBeforeAnyWarning) {
    enter({17});
    EXPECT_EQ(last(), "Reihe 1, Feld 1: 17");
    enter({3, 4, 5, 6, 7, 8});
    EXPECT_EQ(last(), "Reihe 2, Feld 1: 8");
    enter({8});
    EXPECT_EQ(last(), "Reihe 2, Feld 2: 8");
    EXPECT_EQ(host.messages.size(), 1u);  // the duplicate warning, as before
    const auto before = announcer.said.size();
    fillRows(12);  // a full ticket takes no more numbers, and says nothing
    game.pressKey(9);
    EXPECT_EQ(announcer.said.size(), before + 72 - 8);
}

TEST_F(Announcements, ADrawSaysTheSevenNumbersAndWhatTheRowsWon) {
    struct Case {
        std::vector<int> ticket;
        std::vector<int> drawn;
        const char* said;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6},
         {20, 21, 22, 23, 24, 25, 26},
         "Gezogen: 20, 21, 22, 23, 24, 25, Zusatzzahl 26. Kein Gewinn."},
        {{1, 2, 3, 40, 41, 42, 1, 2, 3, 4, 43, 44, 7, 8, 9, 10, 11, 12, 1, 2, 3, 45, 46, 47},
         {1, 2, 3, 4, 20, 21, 22},
         "Gezogen: 1, 2, 3, 4, 20, 21, Zusatzzahl 22. Vier Richtige in Reihe 2. "
         "Drei Richtige in Reihe 1 und 4. Gewinn 160 DM."},
    };
    for (const Case& c : cases) {
        game.deleteAllNumbers();
        for (const int n : c.ticket) game.pressKey(n);
        host.messages.clear();
        random.queue(c.drawn);
        game.draw();
        EXPECT_EQ(last(), c.said);
        EXPECT_TRUE(host.messages.empty());
    }
}

TEST_F(Announcements, ARunSpeaksOnlyWhenItStopsAndSaysWhy) {
    enter({1, 2, 3, 4, 5, 6});
    game.toggleCheck(1);  // not yet enabled: stays unticked
    startRun();
    game.toggleCheck(1);  // stop at three correct
    const auto before = announcer.said.size();
    drawNumbers({20, 21, 22, 23, 24, 25, 26});
    random.queue({20, 21, 22, 23, 24, 25, 26});
    game.tick();
    EXPECT_EQ(announcer.said.size(), before);  // a run draws in silence
    random.queue({1, 2, 3, 30, 31, 32, 33});
    game.tick();
    EXPECT_FALSE(game.control(id::RunTimer).enabled);
    EXPECT_EQ(last(), "Angehalten bei Drei Richtige. Jahre 0, Wochen 3, Bilanz 6,25 DM.");

    startRun();
    random.queue({20, 21, 22, 23, 24, 25, 26});
    game.tick();
    game.click(id::StopButton);
    EXPECT_EQ(last(), "Angehalten. Jahre 0, Wochen 4, Bilanz 5 DM.");
    const auto stopped = announcer.said.size();
    game.click(id::StopButton);  // disabled now: nothing happens, nothing is said
    EXPECT_EQ(announcer.said.size(), stopped);
}

}  // namespace
}  // namespace ks::testing
