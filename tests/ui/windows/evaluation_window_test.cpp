// The window "Auswertung" beside a stand-in main window: opened by F2 and by the context menu's
// entry, kept up to date at a bounded pace, closed three ways, reopened where it was.
#include "ui/windows/evaluation_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "app/program.h"
#include "ui/main/main_window.h"

#include "support/game_fixture.h"
#include "ui/common/game_view.h"

namespace ks::testing {
namespace {

class EvaluationWindowTest : public GameFixture {
  protected:
    ui::GameView view{game};
    QWidget main;
    ui::EvaluationWindow window{view, main};

    void SetUp() override {
        main.resize(400, 300);
        main.show();
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    }
    QAction* openAction() {
        for (QAction* a : main.actions())
            if (a->text() == QStringLiteral("Auswertung")) return a;
        return nullptr;
    }
    void open() { openAction()->trigger(); }
    bool shown() const { return window.isVisible() && game.control(id::EvaluationWindow).visible; }
    bool hidden() const {
        return !window.isVisible() && !game.control(id::EvaluationWindow).visible;
    }
    // The value beside a label in one of the window's tables.
    QString figure(const char* table, const char* label) {
        const auto* t = window.findChild<QTableWidget*>(QString::fromLatin1(table));
        for (int row = 0; t && row < t->rowCount(); ++row)
            if (t->item(row, 0)->text() == QString::fromUtf8(label)) return t->item(row, 1)->text();
        ADD_FAILURE() << "no figure " << label << " in " << table;
        return {};
    }
    // Records every value the figure beside a label takes from now on, until `watcher` goes.
    void recordFigure(const char* table, const char* label, QObject& watcher, QStringList& values) {
        const auto* t = window.findChild<QTableWidget*>(QString::fromLatin1(table));
        ASSERT_NE(t, nullptr);
        int row = -1;
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->item(r, 0)->text() == QString::fromUtf8(label)) row = r;
        ASSERT_GE(row, 0) << "no figure " << label << " in " << table;
        QObject::connect(
            t->model(), &QAbstractItemModel::dataChanged, &watcher,
            [t, row, &values](const QModelIndex& from, const QModelIndex& to) {
                if (from.row() <= row && row <= to.row() && from.column() <= 1 && 1 <= to.column())
                    values += t->item(row, 1)->text();
            });
    }
    void drawMany(int draws) {
        const std::initializer_list<int> kMiss{20, 21, 22, 23, 24, 25, 26};
        for (int i = 0; i < draws; ++i) {
            random.queue(kMiss);
            view.run([this] { game.draw(); });
        }
    }
};

TEST_F(EvaluationWindowTest, OpensByF2AndTheContextMenuAndClosesThreeWays) {
    ASSERT_NE(openAction(), nullptr);
    EXPECT_EQ(openAction()->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(main.contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_TRUE(hidden());

    QTest::keyClick(&main, Qt::Key_F2);
    EXPECT_TRUE(shown());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Auswertung"));
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_EQ(window.windowHandle()->transientParent(), main.windowHandle());

    QTest::mouseClick(window.findChild<QAbstractButton*>(QStringLiteral("EvaluationClose")),
                      Qt::LeftButton);
    EXPECT_TRUE(hidden());

    open();  // the context menu's entry
    EXPECT_TRUE(shown());
    window.move(window.pos() + QPoint(37, 21));
    const QPoint moved = window.pos();
    window.close();  // as the window manager's close button asks
    EXPECT_TRUE(hidden());
    open();
    EXPECT_TRUE(shown());
    EXPECT_EQ(window.pos(), moved);

    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));  // opening gives it the keyboard
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(hidden());
}

TEST_F(EvaluationWindowTest, FollowsTheGameAtMost25TimesASecond) {
    fillRows(1);
    open();
    // Every update of the window shows the count of draws anew.
    QStringList drawCounts;
    QObject watcher;
    recordFigure("BalanceTable", "Ziehungen seit „Bilanz löschen“", watcher, drawCounts);
    drawMany(300);  // far faster than 25 a second
    EXPECT_TRUE(drawCounts.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !drawCounts.isEmpty(); }, 1000));
    EXPECT_EQ(drawCounts, QStringList{QStringLiteral("300")});  // one update caught up all
    EXPECT_EQ(figure("BalanceTable", "Ziehungen seit „Bilanz löschen“"), QStringLiteral("300"));
    EXPECT_EQ(figure("BalanceTable", "Gewinn / Verlust"),
              QString::fromStdString(text(id::ProfitOrLoss)).trimmed() + QStringLiteral(" DM"));
    EXPECT_EQ(figure("FrequencyTable", "Ziehungen in der Statistik"), QStringLiteral("300"));
    const auto* classes = window.findChild<QTableWidget*>(QStringLiteral("ClassTable"));
    EXPECT_EQ(classes->item(5, 0)->text(), QStringLiteral("Sechs Richtige"));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return classes->item(5, 4)->text() == QStringLiteral("268.920 Jahre"); }, 20000))
        << classes->item(5, 4)->text().toStdString();

    // An edited quota shows at once, without a draw.
    const QString before = figure("BalanceTable", "Auszahlung im Mittel");
    view.run([this] { game.editText(id::quotaField(5), "3600000"); });
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return figure("BalanceTable", "Auszahlung im Mittel") != before; }));

    // Hidden, it does no work; shown again, it is up to date at once.
    window.close();
    drawCounts.clear();
    drawMany(10);
    QTest::qWait(100);
    EXPECT_TRUE(drawCounts.isEmpty());
    open();
    EXPECT_EQ(figure("BalanceTable", "Ziehungen seit „Bilanz löschen“"), QStringLiteral("310"));

    view.run([this] { game.resetBalance(); });
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return figure("BalanceTable", "Ziehungen seit „Bilanz löschen“") == "0"; }));
    EXPECT_EQ(figure("BalanceTable", "Höchster Stand"), QStringLiteral("–"));
}

TEST_F(EvaluationWindowTest, FiguresAreNamedTablesReachedByTab) {
    open();
    QStringList chain;
    QWidget* w = window.focusWidget() ? window.focusWidget() : &window;
    for (int i = 0; i < 5; ++i) {
        w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(&window))
            w = w->nextInFocusChain();
        chain << (w->accessibleName().isEmpty() ? w->objectName() : w->accessibleName());
    }
    for (const char* name : {"Bilanz", "Typischer Verlauf", "Gewinnklassen", "Häufigkeiten"})
        EXPECT_TRUE(chain.contains(QString::fromUtf8(name))) << chain.join(", ").toStdString();
}

// The window is the main window's own before it is first shown: a dialog the window manager keeps
// above it. F2 and the menu entry bring it back to the front when it is open behind another.
TEST_F(EvaluationWindowTest, BelongsToTheMainWindowAndComesBackToTheFront) {
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_EQ(window.windowHandle()->transientParent(), main.windowHandle());
    EXPECT_EQ(window.windowType(), Qt::Dialog);
    EXPECT_TRUE(openAction()->isShortcutVisibleInContextMenu());
    open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const bool byKey : {true, false}) {
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        if (byKey)
            QTest::keyClick(&main, Qt::Key_F2);
        else
            open();  // the context menu's entry
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_TRUE(shown());
    }
}

// Ctrl+C on a table copies it whole with its headings, tab-separated.
TEST_F(EvaluationWindowTest, CtrlCCopiesATableAsText) {
    fillRows(1);
    open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* classes = window.findChild<QTableWidget*>(QStringLiteral("ClassTable"));
    classes->setFocus();
    QTest::keyClick(classes, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[0],
              QStringLiteral("Gewinnklasse\tChance je Reihe und Ziehung\tGewonnen\tIm Mittel "
                             "zu erwarten\tWartezeit im Mittel\tChance auf mindestens "
                             "einen Gewinn in 100 Jahren"));
    EXPECT_TRUE(lines[6].startsWith(QStringLiteral("Sechs Richtige\t1 zu 13.983.816\t0\t")))
        << lines[6].toStdString();
}

// The context menu of each chart copies it as a picture.
TEST_F(EvaluationWindowTest, ChartsCopyThemselvesAsPictures) {
    open();
    for (const char* name : {"BalanceChart", "FrequencyBars", "SpreadChart"}) {
        auto* chart = window.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(chart, nullptr) << name;
        QApplication::clipboard()->clear();
        QStringList offered;
        QTimer::singleShot(0, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : menu->actions()) offered << a->text();
                menu->setActiveAction(menu->actions().value(0));
                QTest::keyClick(menu, Qt::Key_Return);
            }
        });
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(20, 20),
                                     chart->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(chart, &rightClick);
        EXPECT_EQ(offered, QStringList{QStringLiteral("Als Bild kopieren")}) << name;
        const QImage picture = QApplication::clipboard()->image();
        EXPECT_EQ(picture.size(), chart->size() * chart->devicePixelRatio()) << name;
    }
}

// After a change of the ticket the exact waiting times and then the band of most players come,
// worked out in the background; the next change starts them anew.
TEST_F(EvaluationWindowTest, TheTypicalOutcomeFollowsTheTicket) {
    fillRows(2);
    open();
    const auto typical = [&](const char* label) { return figure("TypicalTable", label); };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return typical("Im Plus nach 100 Jahren").endsWith(QStringLiteral(" %")); }, 30000));
    const QString twoRows = typical("Typischer Stand nach 100 Jahren (Median)");
    view.run([this] { game.deleteAllNumbers(); });
    fillRows(12);
    view.run([] {});
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QString now = typical("Typischer Stand nach 100 Jahren (Median)");
            return now.endsWith(QStringLiteral(" DM")) && now != twoRows;
        },
        30000));
    const auto* classes = window.findChild<QTableWidget*>(QStringLiteral("ClassTable"));
    EXPECT_EQ(classes->item(0, 4)->text(), QStringLiteral("6,1 Wochen"));
    drawMany(30);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return typical("Ihr Stand unter allen Spielern").startsWith(QStringLiteral("besser als "));
    }));
}

// In the real program: the context menu of any plain spot of the main window offers the entry.
TEST(EvaluationInProgram, TheMainWindowsContextMenuOffersAuswertung) {
    ui::Program program;
    program.view().run([&] { program.game().splashStart(); });
    QWidget& main = program.mainWindow();
    ASSERT_TRUE(main.isVisible());
    QWidget* weeks = main.findChild<QWidget*>(QStringLiteral("Label22"));
    ASSERT_NE(weeks, nullptr);

    QStringList offered;
    QString keyHeard;
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions()) offered << a->text();
            // A screen reader hears the key beside the entry.
            if (QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(menu)->child(0))
                keyHeard = entry->text(QAccessible::Accelerator);
            for (QAction* a : menu->actions())
                if (a->text() == QStringLiteral("Auswertung")) menu->setActiveAction(a);
            QTest::keyClick(menu, Qt::Key_Return);
        }
    });
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(2, 2),
                                 weeks->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(weeks, &rightClick);
    EXPECT_EQ(offered, QStringList{QStringLiteral("Auswertung")});
    EXPECT_EQ(keyHeard, QStringLiteral("F2"));
    EXPECT_TRUE(program.game().control(id::EvaluationWindow).visible);
}

}  // namespace
}  // namespace ks::testing
