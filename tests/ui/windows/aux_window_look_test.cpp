#include <QAccessible>
#include <QApplication>
#include <QImage>

#include "ui/common/face_button.h"
#include "ui/common/twips.h"
#include "ui/windows/aux_windows_fixture.h"
#include "ui/windows/dialog_frame.h"

namespace ks::testing {
namespace {

QImage look(QWidget& widget) {
    return widget.grab().toImage();
}

// A button disabled by the game shows it; a window disabled as a whole (the main window under the
// quit question) keeps the look of its buttons.
TEST(FaceButtonLook, DisabledButtonIsEngravedButADisabledWindowKeepsItsLook) {
    QWidget window;
    window.resize(200, 60);
    ui::FaceButton button(&window, QStringLiteral("Alles klar"), Qt::cyan);
    button.setGeometry(10, 10, 145, 33);
    const QImage enabled = look(button);

    button.setEnabled(false);
    EXPECT_NE(look(button), enabled);
    button.setEnabled(true);

    window.setEnabled(false);
    EXPECT_EQ(look(button), enabled);
}

// The focused button wears a frame in the caption colour round its face, seen on any face colour.
TEST(FaceButtonLook, FocusedButtonIsFramed) {
    QWidget window;
    window.resize(200, 60);
    ui::FaceButton button(&window, QStringLiteral("Nein"), Qt::cyan);
    button.setGeometry(10, 10, 145, 33);
    const QImage unfocused = look(button);
    window.show();
    QApplication::setActiveWindow(&window);
    button.setFocus();
    ASSERT_TRUE(button.hasFocus());
    const QImage focused = look(button);
    const QColor mark = button.palette().color(QPalette::Active, QPalette::ButtonText);
    for (const QPoint p : {QPoint(0, 16), QPoint(72, 0), QPoint(144, 16), QPoint(72, 32)})
        EXPECT_EQ(focused.pixelColor(p), mark) << p.x() << "," << p.y();
    // The raised bevel is light on the top and left edges (black at the bottom and right anyway).
    for (const QPoint p : {QPoint(0, 16), QPoint(72, 0)})
        EXPECT_NE(unfocused.pixelColor(p), mark) << p.x() << "," << p.y();
}

TEST_F(AuxWindowsFixture, ManualButtonsOnTheFirstAndLastPageLookDisabled) {
    run([&] { game.openGuide(); });
    QWidget& manual = windows.guide();
    auto* previous = manual.findChild<QAbstractButton*>(QStringLiteral("Command2"));
    auto* next = manual.findChild<QAbstractButton*>(QStringLiteral("Command3"));
    const QImage previousDisabled = look(*previous);
    click(manual, "Command3");
    EXPECT_NE(look(*previous), previousDisabled);  // page 2: enabled now

    const QImage nextEnabled = look(*next);
    for (int page = 3; page <= 6; ++page) click(manual, "Command3");
    ASSERT_FALSE(next->isEnabled());
    EXPECT_NE(look(*next), nextEnabled);
}

// The small windows ask for no frame and draw their own, so they stand and measure exactly where
// they are designed to.
TEST_F(AuxWindowsFixture, QuitQuestionAndNoticesStayInPlace) {
    std::vector<QWidget*> small{&windows.quit()};
    for (int cls = 0; cls < 6; ++cls) small.push_back(&windows.notice(cls));
    for (const QWidget* child : windows.quit().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(windows.quit().rect().contains(child->geometry()))
            << child->objectName().toStdString();
    // The notices cover the upper balance area and end above its heading at 5760 twips.
    for (int cls = 0; cls < 6; ++cls) {
        const QRect frame = windows.notice(cls).frameGeometry();
        EXPECT_EQ(frame, ui::pixels({8925, 1770, 2820, 3855})) << cls;
        EXPECT_LT(frame.bottom(), ui::px(5760)) << cls;
    }
    EXPECT_EQ(windows.quit().pos(), ui::pixels({3690, 3015, 0, 0}).topLeft());
    // Every caption fits its bar whole (6 pixels of frame and 6 of margin across).
    const QFontMetrics caption(ui::dialogCaptionFont());
    for (const QWidget* w : small)
        EXPECT_LE(caption.horizontalAdvance(w->windowTitle()), w->width() - 12)
            << w->windowTitle().toStdString();
}

// A notice is an alert that names the win.
TEST_F(AuxWindowsFixture, NoticeIsAnAlertNamingTheWin) {
    QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(&windows.notice(1));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->role(), QAccessible::AlertMessage);
    EXPECT_EQ(notice->text(QAccessible::Name), "Drei Richtige + Zusatzzahl !");
    EXPECT_EQ(notice->text(QAccessible::Description), "Gewinn: 3 Richtige mit Zusatzzahl");
}

TEST_F(AuxWindowsFixture, SplashAndManualAreNamedWindows) {
    for (QWidget* w :
         {static_cast<QWidget*>(&windows.splash()), static_cast<QWidget*>(&windows.guide())}) {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->role(), QAccessible::Window);
        EXPECT_FALSE(window->text(QAccessible::Name).isEmpty());
    }
}

}  // namespace
}  // namespace ks::testing
