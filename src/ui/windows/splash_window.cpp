/*
 * Builds the start-up welcome window from three centred bold-italic labels, a title picture and
 * two cyan buttons, each placed by a twip box from the table below. Neither button acts on the
 * window itself: each hands a game call to the view's run, so the game decides what "Start" or
 * "Anleitung" leads to.
 */
#include "ui/windows/splash_window.h"

#include <QLabel>

#include "ui/common/fonts.h"
#include "ui/common/game_view.h"
#include "ui/common/picture_paths.h"
#include "ui/common/svg_picture.h"
#include "ui/windows/guide_pages.h"

namespace ks::ui {

namespace {

// Where everything stands, in twips from the window's top-left corner.
constexpr struct {
    // Each box is named like the object name given to its widget below, so a box and its widget
    // can be matched by name.
    TwipsBox label1{4080, 960, 3855, 495};
    TwipsBox picture1{1680, 2400, 8655, 2175};
    TwipsBox label2{1440, 5280, 8895, 615};
    TwipsBox label4{4320, 6720, 3375, 495};
    TwipsBox command2{3720, 8040, 2175, 495};
    TwipsBox command1{6120, 8040, 2175, 495};
} kPlace;

constexpr FontStyle kBoldItalic{.bold = true, .italic = true};
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;

// The maker and the year from the guide pages, joined by a comma and a space.
QString makerLine() {
    return qstr(guide::kMaker) + QStringLiteral(", ") + qstr(guide::kYear);
}

}  // namespace

SplashWindow::SplashWindow(GameView& view, const QWidget& mainWindow)
    : AuxWindow(view, id::SplashWindow, Qt::Tool | Qt::FramelessWindowHint, Showing::Maximised,
                mainWindow) {
    Game& game = view.game();

    plainLabel(*this, QStringLiteral("Willkommen bei:"), designFont(kTitleFace, 20.25, kBoldItalic),
               kPlace.label1, kCentred, false)
        ->setObjectName(QStringLiteral("Label1"));
    // Parented to the window and placed like the labels: its twip box is converted to pixels.
    auto* title = new SvgPicture(pictures::kSplashTitle, this);
    title->setObjectName(QStringLiteral("Picture1"));
    title->setGeometry(pixels(kPlace.picture1));
    plainLabel(*this, QStringLiteral("Eine realistische Lottosimulation"),
               designFont(kTitleFace, 26.25, kBoldItalic), kPlace.label2, kCentred, false)
        ->setObjectName(QStringLiteral("Label2"));
    plainLabel(*this, makerLine(), designFont(kTitleFace, 15.75, kBoldItalic), kPlace.label4,
               kCentred, false)
        ->setObjectName(QStringLiteral("Label4"));
    // The button's lambda captures the view and the game by reference; the inner lambda passed to
    // run needs only the game.
    cyanButton(*this, "Command2", QStringLiteral("Anleitung"), kPlace.command2,
               [&view, &game] { view.run([&game] { game.splashGuide(); }); });
    cyanButton(*this, "Command1", QStringLiteral("Start"), kPlace.command1,
               [&view, &game] { view.run([&game] { game.splashStart(); }); });
}

}  // namespace ks::ui
