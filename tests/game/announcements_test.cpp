/*
 * Tests the texts the game speaks through its Announcer, separate from the message boxes the host
 * records in host.messages. RecordingAnnouncer collects every text in order. The fixture installs
 * it before each test, then drives the game by keys, clicks and ticks. Each test compares either
 * the last text or the whole sequence.
 */
#include <string>
#include <vector>

#include "support/game_fixture.h"

namespace ks::testing {
namespace {

// Keeps every announced text in order, so tests can check the last one or an exact run of several.
struct RecordingAnnouncer final : Announcer {
    std::vector<std::string> said;
    void announce(std::string_view text) override { said.emplace_back(text); }
};

class Announcements : public GameFixture {
  protected:
    RecordingAnnouncer announcer;
    void SetUp() override { game.setAnnouncer(&announcer); }

    // Returns an empty string when nothing has been said, so a comparison fails instead of calling
    // back() on an empty vector.
    std::string last() const { return announcer.said.empty() ? "" : announcer.said.back(); }
    void startRun() {
        game.click(id::AutoOption);
        game.click(id::StartButton);
        ASSERT_TRUE(game.control(id::RunTimer).enabled);
    }
};

TEST_F(Announcements, AKeySaysTheCellAndTheNumberBeforeAnyWarning) {
    // 17, 3, 4, 5, 6 and 7 fill row 1, so 8 lands in row 2, field 1. Entering 8 again in the same
    // row still announces the cell and number, and also raises the one duplicate warning box.
    enter({17});
    EXPECT_EQ(last(), "Reihe 1, Feld 1: 17");
    enter({3, 4, 5, 6, 7, 8});
    EXPECT_EQ(last(), "Reihe 2, Feld 1: 8");
    enter({8});
    EXPECT_EQ(last(), "Reihe 2, Feld 2: 8");
    EXPECT_EQ(host.messages.size(), 1u);  // the duplicate warning, as before
    fillRows(12);
    const auto before = announcer.said.size();
    game.pressKey(9);  // a full ticket takes no more numbers, and says nothing
    EXPECT_EQ(announcer.said.size(), before);
}

// One complete row at the default stake costs 1,25 DM a week. The stake is announced after the
// sixth number's cell. The edited stake of 2,5 is only spoken at the next ticket change. The
// incomplete row 2 adds nothing, giving 1 × 2,5.
TEST_F(Announcements, TheStakePerWeekIsSaidWhenItChanges) {
    enter({1, 2, 3, 4, 5});
    EXPECT_EQ(last(), "Reihe 1, Feld 5: 5");
    enter({6});
    EXPECT_EQ(announcer.said.back(), "Einsatz pro Woche: 1,25 DM.");
    EXPECT_EQ(announcer.said.end()[-2], "Reihe 1, Feld 6: 6");
    game.editText(id::StakePerGame, "2,5");
    enter({7});  // the next change of the ticket applies the new stake
    EXPECT_EQ(last(), "Einsatz pro Woche: 2,5 DM.");
}

// ClearLast on an empty ticket only says the ticket is empty. Each reset says exactly one line.
TEST_F(Announcements, CorrectionsAndResetsSayWhatTheyDid) {
    enter({1, 2, 3, 4, 5, 6, 7});
    announcer.said.clear();
    game.click(id::ClearLast);
    EXPECT_EQ(announcer.said, std::vector<std::string>{"Reihe 2, Feld 1 gelöscht."});
    announcer.said.clear();
    game.click(id::ClearAll);
    EXPECT_EQ(announcer.said,
              (std::vector<std::string>{"Alle Zahlen gelöscht.", "Der Spielschein ist leer.",
                                        "Einsatz pro Woche: 0 DM."}));
    announcer.said.clear();
    game.click(id::ClearLast);
    EXPECT_EQ(announcer.said, std::vector<std::string>{"Der Spielschein ist leer."});
    announcer.said.clear();
    game.click(id::ResetBalance);
    game.click(id::ResetStatistics);
    EXPECT_EQ(announcer.said,
              (std::vector<std::string>{"Bilanz gelöscht.", "Statistik gelöscht."}));
}

// A hand draw without numbers explains itself and stays in manual mode. With 14 numbers, row 3
// holds only 2. The first tick of the run therefore speaks twice and also shows the message box.
TEST_F(Announcements, ADrawWithNothingToPlaySaysWhyAndThatTheRunEnded) {
    game.draw();
    EXPECT_EQ(last(), "Keine Zahlen getippt.");  // by hand: the mode stays
    enter({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    startRun();
    EXPECT_EQ(last(), "Automatik läuft.");
    announcer.said.clear();
    game.tick();
    EXPECT_EQ(announcer.said, (std::vector<std::string>{"Reihe 3 ist unvollständig.",
                                                        "Automatik beendet, Modus Manuell."}));
    EXPECT_EQ(host.messages.back(), "Unvollständige Reihe !");
}

TEST_F(Announcements, TurningAPageOfTheManualSaysItsNumberAndHeading) {
    game.openGuide();
    game.guideNext();
    game.guideNext();
    EXPECT_EQ(last(), "Seite 3 von 6. Vorbereitungen:");
    game.guidePrevious();
    EXPECT_EQ(last(), "Seite 2 von 6. Tastatur:");
}

// In the second case the 24 numbers make four rows. Row 2 has 1, 2, 3 and 4, rows 1 and 4 have 1,
// 2 and 3, and row 3 has none. The higher class is named first, and rows of equal class are joined
// with "und". 160 DM is one 4-correct win plus two 3-correct wins of 10 DM each, the 3-correct
// quota that the run test below also shows.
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
         "Gezogen: 1, 2, 3, 4, 20, 21, Zusatzzahl 22. 4 Richtige in Reihe 2. "
         "3 Richtige in Reihe 1 und 4. Gewinn 160 DM."},
    };
    for (const Case& c : cases) {
        game.deleteAllNumbers();
        for (const int n : c.ticket) game.pressKey(n);
        // Cleared so the check below sees only what the draw itself raised.
        host.messages.clear();
        random.queue(c.drawn);
        game.draw();
        EXPECT_EQ(last(), c.said);
        EXPECT_TRUE(host.messages.empty());
    }
}

// The first toggleCheck is ignored before the run starts. The second, during the run, makes it
// stop at three correct. Three weeks cost 3 × 1,25 = 3,75 DM against a 10 DM win, which gives 6,25
// DM. One more missing draw costs 1,25 DM, leaving 5 DM in week 4.
TEST_F(Announcements, ARunSpeaksOnlyWhenItStopsAndSaysWhy) {
    enter({1, 2, 3, 4, 5, 6});
    game.toggleCheck(1);  // not yet enabled: stays unticked
    startRun();
    game.toggleCheck(1);  // stop at three correct
    EXPECT_EQ(last(), "Automatik läuft.");
    const auto before = announcer.said.size();
    drawNumbers({20, 21, 22, 23, 24, 25, 26});
    random.queue({20, 21, 22, 23, 24, 25, 26});
    game.tick();
    EXPECT_EQ(announcer.said.size(), before);  // a run draws in silence
    random.queue({1, 2, 3, 30, 31, 32, 33});
    game.tick();
    EXPECT_FALSE(game.control(id::RunTimer).enabled);
    EXPECT_EQ(last(),
              "Angehalten bei 3 Richtigen. Gezogen: 1, 2, 3, 30, 31, 32, Zusatzzahl 33. "
              "3 Richtige in Reihe 1. Gewinn 10 DM. Jahre 0, Wochen 3, Bilanz 6,25 DM.");

    startRun();
    random.queue({20, 21, 22, 23, 24, 25, 26});
    game.tick();
    game.click(id::StopButton);
    EXPECT_EQ(last(), "Angehalten. Jahre 0, Wochen 4, Bilanz 5 DM.");
    const auto stopped = announcer.said.size();
    // The stop button is disabled after the run stops, so a second click must add no text.
    game.click(id::StopButton);  // disabled now: nothing happens, nothing is said
    EXPECT_EQ(announcer.said.size(), stopped);
}

}  // namespace
}  // namespace ks::testing
