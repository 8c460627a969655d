#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <set>

#include "main_window_fixture.h"
#include "ui/common/palette.h"

namespace ks::testing {
namespace {

using MainWindowPlay = MainWindowFixture;

QString cell(int k) {
    return QStringLiteral("txtlotto(%1)").arg(k);
}
QString key(int n) {
    return QStringLiteral("Command%1").arg(n);
}

// The colour a box shows inside its border, away from its text.
QColor backgroundShown(QWidget* box) {
    return box->grab().toImage().pixelColor(3, box->height() - 4);
}

TEST_F(MainWindowPlay, KeysFillTheCellsInOrder) {
    for (const int n : {7, 3, 49, 3}) click(key(n));
    EXPECT_EQ(textOf(cell(0)), "7");
    EXPECT_EQ(textOf(cell(1)), "3");
    EXPECT_EQ(textOf(cell(2)), "49");
    EXPECT_EQ(textOf(cell(3)), "3");
    EXPECT_EQ(textOf(cell(4)), " ");
    EXPECT_EQ(textOf("Label23"), "0");  // no tip row complete yet
}

TEST_F(MainWindowPlay, DrawShowsSevenNumbersAndColoursTheMatches) {
    for (int n = 1; n <= 12; ++n) click(key(n));  // tip rows 1..6 and 7..12
    random.queue({3, 17, 5, 40, 22, 9, 6});
    click("Command55");  // "Ziehen"

    std::set<QString> drawn;
    for (int k = 1; k <= 7; ++k) drawn.insert(textOf(QStringLiteral("Text%1").arg(k)));
    EXPECT_EQ(drawn, (std::set<QString>{"3", "17", "5", "40", "22", "9", "6"}));
    EXPECT_EQ(textOf("Text7"), "6");
    // Every label reads as a QLabel what it shows.
    for (const QLabel* label : window.findChildren<QLabel*>())
        EXPECT_EQ(label->text(), label->property("text").toString())
            << label->objectName().toStdString();
    EXPECT_EQ(window.findChild<QLabel*>("Label43(11)")->text(), "1");

    const QColor yellow = ui::color(ColorRole::MainMatch);
    const QColor magenta = ui::color(ColorRole::ZusatzMatch);
    const QColor white = ui::color(ColorRole::WindowBackground);
    for (int k = 0; k < 14; ++k) {
        const int number = k + 1;  // cells 12 and 13 are empty
        const bool main = k < 12 && (number == 3 || number == 5 || number == 9);
        const bool extra = k < 12 && number == 6;
        const QColor expected = main ? yellow : extra ? magenta : white;
        EXPECT_EQ(backgroundShown(child(cell(k))), expected) << "cell " << k;
    }
    EXPECT_TRUE(host.messages.empty());
}

// The pixels of exactly that colour in the widget as it paints itself.
int pixelsOf(QWidget* widget, const QColor& colour) {
    const QImage image = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour;
    return count;
}

TEST_F(MainWindowPlay, WinningRowsLabelIsDrawnInCyan) {
    for (int n = 1; n <= 12; ++n) click(key(n));  // tip rows 1..6 and 7..12
    const QColor cyan(0, 255, 255);
    QWidget* firstRow = child("Label43(11)");
    QWidget* secondRow = child("Label43(10)");
    EXPECT_EQ(pixelsOf(firstRow, cyan), 0);

    random.queue({1, 2, 3, 30, 31, 32, 33});  // three right in tip row 1, none in tip row 2
    click("Command55");                       // "Ziehen"
    EXPECT_EQ(textOf("Label43(11)"), "1");
    EXPECT_GT(pixelsOf(firstRow, cyan), 20);  // the stroke of the bold "1"
    EXPECT_EQ(pixelsOf(secondRow, cyan), 0);
}

TEST_F(MainWindowPlay, FailedPrecheckIsReportedThroughTheHostOnly) {
    click("Command55");  // "Ziehen" on an empty ticket
    EXPECT_EQ(host.messages, std::vector<std::string>{"Sie haben noch keine Zahlen getippt !"});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(textOf("Text1"), "$\n");
}

TEST_F(MainWindowPlay, AutomaticRunTicksUntilThePrecheckEndsIt) {
    click(key(1));  // an incomplete tip row
    click("Option2");
    click("Command50");  // "Start"
    EXPECT_FALSE(child("Command1")->isEnabled());
    // Timer1 runs the draw, whose pre-check fails and returns to manual play.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !host.messages.empty(); }));
    EXPECT_EQ(host.messages, std::vector<std::string>{"Unvollständige Reihe !"});
    EXPECT_TRUE(child<QAbstractButton>("Option1")->isChecked());
    EXPECT_FALSE(child<QAbstractButton>("Option2")->isChecked());
    EXPECT_TRUE(child("Command1")->isEnabled());
}

// Counts the main window's syncs to the screen between the draws that Timer1 makes.
class FrameWatch final : public QObject {
  public:
    FrameWatch(QWidget& window, QTimer& timer, const Game& game) : game_(game) {
        window.installEventFilter(this);
        // Connected after the window's own handler: runs once the tick is over.
        connect(&timer, &QTimer::timeout, this, [this] {
            const std::int64_t weeks = game_.state().drawCount;
            if (weeks == weeksSeen_) return;
            draws += static_cast<int>(weeks - weeksSeen_);
            // Two draws in one timeout: the first never reached the screen.
            unpaintedDraws += static_cast<int>(weeks - weeksSeen_) - 1;
            if (weeksSeen_ > 0 && framesSince_ == 0) ++unpaintedDraws;
            weeksSeen_ = weeks;
            framesSince_ = 0;
        });
    }
    int draws = 0;
    int unpaintedDraws = 0;  // draws followed by another before the screen showed them

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest) ++framesSince_;
        return false;
    }

  private:
    const Game& game_;
    std::int64_t weeksSeen_ = 0;
    int framesSince_ = 0;
};

TEST_F(MainWindowPlay, Timer1RunsDuringARunAndEveryDrawReachesTheScreen) {
    for (int n = 1; n <= 12; ++n) click(key(n));
    for (int d = 0; d < 5000; ++d) random.queue({30, 31, 32, 33, 34, 35, 36});
    auto* timer = child<QTimer>("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());
    FrameWatch watch(window, *timer, game);

    click("Option2");
    click("Command50");  // "Start"
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return watch.draws >= 30; }));
    EXPECT_TRUE(timer->isActive());
    click("Command53");  // "Stop"
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1);
    const int draws = watch.draws;
    QTest::qWait(20);
    EXPECT_EQ(watch.draws, draws);  // nothing after "Stop"
    EXPECT_EQ(watch.unpaintedDraws, 0);
    EXPECT_EQ(game.state().drawCount, draws);
}

// A draw repaints only what changed, and no more of each box than its inside: what the screen
// shows afterwards is what a repaint of the whole window gives.
TEST_F(MainWindowPlay, TheScreenAfterDrawsIsTheWholeWindowRepainted) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int n = 1; n <= 12; ++n) click(key(n));
    random.queue({3, 17, 5, 40, 22, 9, 6});
    random.queue({1, 2, 30, 31, 32, 33, 12});
    random.queue({1, 2, 30, 31, 32, 33, 12});  // the same again: nothing to repaint
    for (int draw = 0; draw < 3; ++draw) {
        click("Command55");  // "Ziehen"
        QApplication::processEvents();
        const QImage screen = window.screen()->grabWindow(window.winId()).toImage();
        const QImage whole = window.grab().toImage();
        ASSERT_EQ(screen.size(), whole.size());
        EXPECT_EQ(screen.convertToFormat(QImage::Format_RGB32),
                  whole.convertToFormat(QImage::Format_RGB32))
            << "draw " << draw;
    }
}

TEST_F(MainWindowPlay, OptionClicksLeaveTheTickToTheGame) {
    // "Manuell" is already selected: clicking it again must not untick it.
    click("Option1");
    EXPECT_TRUE(child<QAbstractButton>("Option1")->isChecked());
    // Check boxes are disabled in manual play, ticked only in automatic play.
    click("Option2");
    click("Check3");
    EXPECT_TRUE(child<QAbstractButton>("Check3")->isChecked());
    EXPECT_TRUE(game.control(id::check(3)).checked);
}

TEST_F(MainWindowPlay, TypingIntoADrawBoxReachesTheGameWithItsLineBreaks) {
    click(key(12));
    QWidget* box = child("Text1");
    QTest::mouseClick(box, Qt::LeftButton);
    auto* editor = box->findChild<QPlainTextEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "12");
    EXPECT_EQ(game.text(id::drawBox(1)), "12");
    EXPECT_EQ(backgroundShown(child(cell(0))), ui::color(ColorRole::MainMatch));

    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(game.text(id::drawBox(1)), "12\r\n");
}

}  // namespace
}  // namespace ks::testing
