#include "ui/windows/quit_window.h"

#include <QLineEdit>
#include <QPalette>

#include "ui/common/fonts.h"
#include "ui/common/game_view.h"
#include "ui/common/palette.h"
#include "ui/common/picture_paths.h"
#include "ui/common/svg_picture.h"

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

// One half of the question: a borderless read-only line in the window's own colours.
void questionLine(QWidget& parent, const char* name, const QString& text, TwipsBox place) {
    auto* line = new QLineEdit(text, &parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setGeometry(pixels(place));
    line->setFont(designFont(kSansFace, 12, {.bold = true}));
    line->setFrame(false);
    line->setReadOnly(true);
    line->setAlignment(Qt::AlignCenter);
    line->setFocusPolicy(Qt::NoFocus);  // the buttons are what answers
    QPalette palette = line->palette();
    palette.setColor(QPalette::Base, color(ColorRole::WindowBackground));
    palette.setColor(QPalette::Text, color(ColorRole::WindowText));
    line->setPalette(palette);
}

}  // namespace

QuitWindow::QuitWindow(GameView& view) : AuxWindow(id::QuitWindow, kCaptionOnly) {
    Game& game = view.game();
    setWindowTitle(QStringLiteral("Beenden"));
    placeOnScreen(*this, kPlace.window);

    questionLine(*this, "Text1", QStringLiteral("Wollen Sie"), kPlace.text1);
    auto* picture = new SvgPicture(pictures::kQuitPicture, this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(pixels(kPlace.picture1));
    // The stored text ends in a line break; a single-line box shows only the line.
    questionLine(*this, "Text2", QStringLiteral("wirklich beenden ?"), kPlace.text2);
    cyanButton(*this, "Command1", QStringLiteral("Ja"), kPlace.command1,
               [&view, &game] { view.run([&game] { game.quitYes(); }); });
    cyanButton(*this, "Command2", QStringLiteral("Nein"), kPlace.command2,
               [&view, &game] { view.run([&game] { game.quitNo(); }); });

    view.bind(id::QuitWindow, [this, &game](Prop p) {
        if (p == Prop::Visible) showInFront(*this, game.control(id::QuitWindow).visible);
    });
}

}  // namespace ks::ui
