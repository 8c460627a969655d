/*
 * Builds the full-screen manual window: a top line with the shortened maker name, the title
 * picture and the year, then six framed page boxes all set at the same place, then three buttons
 * along the bottom. The window only mirrors the game's control table. Each page's visibility and
 * the enabled state of the two paging buttons are bound through the view to the game's controls.
 * Every click is handed to the game through view.run.
 */
#include "ui/windows/guide_window.h"

#include <QFrame>
#include <QLabel>

#include "game/control_table.h"

#include "ui/common/face_button.h"
#include "ui/common/fonts.h"
#include "ui/common/game_view.h"
#include "ui/common/palette.h"
#include "ui/common/picture_paths.h"
#include "ui/common/svg_picture.h"
#include "ui/windows/guide_pages.h"

namespace ks::ui {

namespace {

// The fixed parts of the window, in twips from its top-left corner.
constexpr struct {
    TwipsBox maker{1560, 480, guide::kTopLineWidth, guide::kTopLineHeight};
    TwipsBox picture7{3720, 240, 4575, 855};
    TwipsBox year{8880, 480, guide::kTopLineWidth, guide::kTopLineHeight};
    // The page box takes its size from the shared guide::kPageBox, so labels measured against that
    // box stay inside this frame.
    TwipsBox page{360, 1200, guide::kPageBox.width, guide::kPageBox.height};
    TwipsBox command2{2640, 8280, 2175, 495};
    TwipsBox command1{4920, 8280, 2175, 495};
    TwipsBox command3{7200, 8280, 2175, 495};
} kPlace;

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;

// One page: a framed light-yellow box whose labels share its background. The labels' places are
// measured from inside the frame.
QFrame* buildPage(QWidget& window, int number) {
    // Page numbers are 1-based while the array is 0-based, so page 1 reads index 0. at() throws
    // for a number outside 1..6 rather than reading past the array.
    const guide::Page& page = guide::pages().at(static_cast<std::size_t>(number - 1));
    auto* box = new QFrame(&window);
    nameAfter(*box, id::guidePage(number));
    box->setFrameShape(QFrame::Box);
    box->setFrameShadow(QFrame::Plain);
    box->setLineWidth(1);
    fillBackground(*box, ColorRole::Panel);
    box->setGeometry(pixels(kPlace.page));
    // With a plain box frame of line width 1, frameWidth() is 1. Every label is moved by it
    // because label places are measured from inside the frame: a label placed at 0,0 ends up at
    // 1,1.
    const int border = box->frameWidth();

    const auto place = [&](QLabel* label) { label->move(label->pos() + QPoint(border, border)); };
    place(
        plainLabel(*box, qstr(page.heading),
                   designFont(kSansFace, guide::kHeadingPoints, {.bold = true, .underline = true}),
                   guide::kHeadingBox, kLeft, false));
    for (const guide::TextLabel& l : page.labels) {
        place(plainLabel(*box, qstr(l.text),
                         designFont(kSansFace, l.points, {.bold = l.bold, .italic = l.italic}),
                         {l.left, l.top, l.width, l.height}, l.centred ? kCentred : kLeft, true));
    }
    place(plainLabel(*box, QString::fromStdString(guide::pageLabel(number)),
                     designFont(kSansFace, guide::kPageLabelPoints, {.bold = true}),
                     guide::kPageLabelBox, kCentred, false));
    return box;
}

}  // namespace

GuideWindow::GuideWindow(GameView& view, const QWidget& mainWindow)
    : AuxWindow(view, id::GuideWindow, Qt::Dialog | Qt::FramelessWindowHint, Showing::Maximised,
                mainWindow) {
    Game& game = view.game();

    const QFont topLine = designFont(kSansFace, guide::kTopLinePoints);
    plainLabel(*this, qstr(guide::kMakerShort), topLine, kPlace.maker, kCentred, false)
        ->setAccessibleName(qstr(guide::kMaker));
    auto* title = new SvgPicture(pictures::kGuideTitle, this);
    title->setObjectName(QStringLiteral("Picture7"));
    title->setGeometry(pixels(kPlace.picture7));
    plainLabel(*this, qstr(guide::kYear), topLine, kPlace.year, kCentred, false);

    for (int number = 1; number <= guide::kPageCount; ++number) {
        QFrame* page = buildPage(*this, number);
        const Id pageId = id::guidePage(number);
        // The page pointer and id are captured by value because the loop variables end with each
        // pass. Only Prop::Visible is acted on, and it reads the game's current visibility rather
        // than toggling.
        view.bind(pageId, [page, pageId, &game](Prop p) {
            if (p == Prop::Visible) page->setVisible(game.control(pageId).visible);
        });
    }

    // The button keeps no paging state; the game decides which page follows, and the bindings
    // below update the window.
    FaceButton* previous =
        cyanButton(*this, "Command2", QStringLiteral("<< Vorherige Seite"), kPlace.command2,
                   [&view, &game] { view.run([&game] { game.guidePrevious(); }); });
    cyanButton(*this, "Command1", QStringLiteral("Alles klar"), kPlace.command1,
               [&view, &game] { view.run([&game] { game.guideClose(); }); });
    FaceButton* next =
        cyanButton(*this, "Command3", QStringLiteral("Nächste Seite >>"), kPlace.command3,
                   [&view, &game] { view.run([&game] { game.guideNext(); }); });
    // Only the two paging buttons are bound to enabled state, so "Alles klar" stays clickable on
    // every page.
    for (const auto& [button, control] :
         {std::pair{previous, id::GuidePrevious}, std::pair{next, id::GuideNext}}) {
        button->setAccessibleName(qstr(ks::accessibleName(control)));  // without the arrows
        view.bind(control, [button, control, &game](Prop p) {
            if (p == Prop::Enabled) button->setEnabled(game.control(control).enabled);
        });
    }
}

}  // namespace ks::ui
