// The window "Auswertung" beside a stand-in main window: opened by F2 and by the context menu's
// entry, kept up to date at a bounded pace, closed three ways, reopened where it was.
#include "ui/windows/evaluation_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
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
    const int opened = window.refreshes();
    drawMany(300);  // far faster than 25 a second
    EXPECT_EQ(window.refreshes(), opened);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.refreshes() > opened; }, 1000));
    EXPECT_EQ(window.refreshes(), opened + 1);
    EXPECT_EQ(figure("BalanceTable", "Ziehungen seit Bilanz löschen"), QStringLiteral("300"));
    EXPECT_EQ(figure("BalanceTable", "Gewinn / Verlust"),
              QString::fromStdString(text(id::ProfitOrLoss)).trimmed() + QStringLiteral(" DM"));
    EXPECT_EQ(figure("FrequencyTable", "Ziehungen in der Statistik"), QStringLiteral("300"));
    const auto* classes = window.findChild<QTableWidget*>(QStringLiteral("ClassTable"));
    EXPECT_EQ(classes->item(5, 0)->text(), QStringLiteral("Sechs Richtige"));
    EXPECT_EQ(classes->item(5, 4)->text(), QStringLiteral("268920 Jahre"));

    // An edited quota shows at once, without a draw.
    const QString before = figure("BalanceTable", "Zu erwarten");
    view.run([this] { game.editText(id::quotaField(5), "3600000"); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return figure("BalanceTable", "Zu erwarten") != before; }));

    // Hidden, it does no work; shown again, it is up to date at once.
    window.close();
    const int closed = window.refreshes();
    drawMany(10);
    QTest::qWait(100);
    EXPECT_EQ(window.refreshes(), closed);
    open();
    EXPECT_EQ(figure("BalanceTable", "Ziehungen seit Bilanz löschen"), QStringLiteral("310"));

    view.run([this] { game.resetBalance(); });
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return figure("BalanceTable", "Ziehungen seit Bilanz löschen") == "0"; }));
    EXPECT_EQ(figure("BalanceTable", "Bester Stand"), QStringLiteral("–"));
}

TEST_F(EvaluationWindowTest, FiguresAreNamedTablesReachedByTab) {
    open();
    QStringList chain;
    QWidget* w = window.focusWidget() ? window.focusWidget() : &window;
    for (int i = 0; i < 4; ++i) {
        w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(&window))
            w = w->nextInFocusChain();
        chain << (w->accessibleName().isEmpty() ? w->objectName() : w->accessibleName());
    }
    for (const char* name : {"Bilanz", "Gewinnklassen", "Häufigkeiten"})
        EXPECT_TRUE(chain.contains(QString::fromUtf8(name))) << chain.join(", ").toStdString();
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
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions()) offered << a->text();
            for (QAction* a : menu->actions())
                if (a->text() == QStringLiteral("Auswertung")) menu->setActiveAction(a);
            QTest::keyClick(menu, Qt::Key_Return);
        }
    });
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(2, 2),
                                 weeks->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(weeks, &rightClick);
    EXPECT_EQ(offered, QStringList{QStringLiteral("Auswertung")});
    EXPECT_TRUE(program.game().control(id::EvaluationWindow).visible);
}

}  // namespace
}  // namespace ks::testing
