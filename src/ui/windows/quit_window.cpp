#include "ui/windows/quit_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <QWindow>

#include "ui/common/face_button.h"
#include "ui/common/fonts.h"
#include "ui/common/game_view.h"
#include "ui/common/palette.h"
#include "ui/common/picture_paths.h"
#include "ui/common/svg_picture.h"
#include "ui/common/wayland_session.h"
#include "ui/windows/aux_window.h"
#include "ui/windows/dialog_frame.h"

namespace ks::ui {

namespace {

// The window's place on the screen, then everything inside it, in twips.
constexpr struct {
    TwipsBox window{3690, 3015, 4695, 3015};
    TwipsBox text1{120, 360, 4455, 300};
    TwipsBox picture1{720, 840, 3255, 735};
    TwipsBox text2{120, 1680, 4455, 300};
    TwipsBox command1{120, 2400, 2175, 495};
    TwipsBox command2{2400, 2400, 2175, 495};
} kPlace;

// The buttons end 120 twips above the window's height, as they start 120 twips from its left and
// right edges: the whole size is what the contents need, so it is the inside, and the frame with
// its caption bar comes round it.
const QSize kInside = pixels(kPlace.window).size();

// On Wayland the question is a popup of the main window, which never gets the keyboard; the main
// window passes its keys on (eventFilter()).
Qt::WindowFlags questionFlags() {
    if (onWayland()) return kWaylandPopup;
    return kSelfFramedDialog;
}

// One half of the question: a line of text in the window's own colours.
void questionLine(QWidget& parent, const char* name, const QString& text, TwipsBox place) {
    QLabel* line = plainLabel(parent, text, designFont(kSansFace, 12, {.bold = true}), place,
                              Qt::AlignCenter, false);
    line->setObjectName(QString::fromLatin1(name));
}

}  // namespace

QuitWindow::QuitWindow(GameView& view, QWidget& owner)
    : FramedDialog(nullptr, questionFlags()), view_(view), owner_(owner) {
    Game& game = view.game();
    nameAfter(*this, id::QuitWindow);
    fillBackground(*this, ColorRole::WindowBackground);
    setWindowTitle(QStringLiteral("Beenden"));
    setAccessibleDescription(QStringLiteral("Wollen Sie wirklich beenden ?"));

    questionLine(*this, "Text1", QStringLiteral("Wollen Sie"), kPlace.text1);
    auto* picture = new SvgPicture(pictures::kQuitPicture, this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(pixels(kPlace.picture1));
    // The stored text ends in a line break; the line shows only the words.
    questionLine(*this, "Text2", QStringLiteral("wirklich beenden ?"), kPlace.text2);
    cyanButton(*this, "Command1", QStringLiteral("Ja"), kPlace.command1,
               [&view, &game] { view.run([&game] { game.quitYes(); }); });
    no_ = cyanButton(*this, "Command2", QStringLiteral("Nein"), kPlace.command2,
                     [&view, &game] { view.run([&game] { game.quitNo(); }); });

    frameInside(*this, kInside);
    placeInGame(*this, owner, kPlace.window);
    keepAbove(*this, owner);
    owner.installEventFilter(this);
    owner.windowHandle()->installEventFilter(this);

    // It opens where the game is now, and the safe answer takes the focus every time.
    followShown(
        view, id::QuitWindow, *this, Showing::InFront, owner,
        [this, &owner] { placeInGame(*this, owner, kPlace.window); },
        [this] {
            no_->setFocus(Qt::OtherFocusReason);
            activateWindow();
            seemActive();
        });
}

bool QuitWindow::wanted() const {
    return view_.game().control(id::QuitWindow).visible;
}

void QuitWindow::reject() {
    no_->click();
}

void QuitWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void QuitWindow::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (event->spontaneous()) comeBack();  // hidden by the window manager, not the game
}

void QuitWindow::seemActive() {
    // The compositor never activates a popup; the program does, for itself, so that the focused
    // button shows its frame, the caption bar its active colours and a screen reader the focus.
    if (windowType() == Qt::ToolTip) QApplication::setActiveWindow(this);
}

bool QuitWindow::eventFilter(QObject* watched, QEvent* event) {
    // A click on the disabled owner activates it; the question takes the keyboard back, as a
    // modal dialog does from its owner.
    if (watched == &owner_ && event->type() == QEvent::WindowActivate) {
        comeBack();
        QTimer::singleShot(0, this, [this] {
            if (wanted() && isVisible()) seemActive();
        });
    }
    // Where it cannot (Wayland), or until it has, the keys that reach the owner are the
    // question's.
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (key && watched == owner_.windowHandle() && wanted() && isVisible()) {
        QCoreApplication::sendEvent(focusWidget() ? focusWidget() : this, event);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace ks::ui
