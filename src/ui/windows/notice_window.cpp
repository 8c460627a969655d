#include "ui/windows/notice_window.h"

#include <QAccessible>
#include <QShowEvent>
#include <array>

#include "engine/prize_class_words.h"
#include "ui/common/game_view.h"
#include "ui/common/picture_paths.h"
#include "ui/common/svg_picture.h"
#include "ui/common/wayland_session.h"
#include "ui/windows/dialog_frame.h"

namespace ks::ui {

namespace {

// The picture's place and size inside the window, by prize class: 3, 3 + Zusatzzahl, 4, 5,
// 5 + Zusatzzahl, 6 correct.
constexpr std::array<TwipsBox, kPrizeClasses> kPictures{{
    {240, 720, 2415, 2295},
    {240, 960, 2475, 1845},
    {480, 0, 1785, 3735},
    {120, 840, 2580, 2130},
    {240, 840, 2385, 1995},
    {120, 480, 2595, 2790},
}};

// All six stand at the same place on the screen, over the upper balance area and ending above
// its heading "Gewinn in dieser Ziehung:". That size includes frame and caption bar; the inside
// is what remains. Every picture fits; the tall one of four correct keeps its lower end plain.
constexpr TwipsBox kWindow{8925, 1770, 2820, 3855};

// A notice takes no keyboard; on Wayland it is a popup of the main window.
Qt::WindowFlags noticeFlags() {
    if (onWayland()) return kWaylandPopup;
    return kSelfFramedDialog | Qt::WindowDoesNotAcceptFocus;
}

}  // namespace

NoticeWindow::NoticeWindow(GameView& view, int prizeClass, const QWidget& mainWindow)
    : AuxWindow(view, id::notice(prizeClass), noticeFlags(), Showing::InFrontPaced, mainWindow,
                [this, &mainWindow] { placeInGame(*this, mainWindow, kWindow); }) {
    const QString caption = QString::fromUtf8(wordsOf(prizeClass).notice);
    setWindowTitle(caption);
    // A screen reader names the window by its caption and describes the win ("Gewinn: 3 Richtige").
    setAccessibleName(caption);
    setAccessibleDescription(qstr(ks::accessibleName(id::notice(prizeClass))));
    setAttribute(Qt::WA_ShowWithoutActivating);

    auto* picture = new SvgPicture(pictures::noticePicture(prizeClass), this);
    picture->setObjectName(QStringLiteral("Picture2"));
    picture->setGeometry(pixels(kPictures.at(static_cast<std::size_t>(prizeClass))));

    frameInside(*this, pixels(kWindow).size().shrunkBy(kDialogFrame));
    placeInGame(*this, mainWindow, kWindow);
}

void NoticeWindow::paintEvent(QPaintEvent*) {
    paintDialogFrame(*this);
}

void NoticeWindow::showEvent(QShowEvent* event) {
    AuxWindow::showEvent(event);
    if (event->spontaneous()) return;  // mapped again by the window manager: nothing new
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

}  // namespace ks::ui
