/*
 * Ties the extra top-level windows to the game's state. followShown binds a window's Visible
 * property to hiding, restoring, raising, showing or maximising the widget. For InFrontPaced it
 * goes through a 40 ms single-shot timer while the run timer is enabled. AuxWindow builds on it
 * and passes the window manager's close to the game instead of hiding. The other helpers make a
 * window transient for an owner, keep it inside the game's bounds and build the buttons and labels
 * these windows share.
 */
#include "ui/windows/aux_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPalette>
#include <QTimer>
#include <QWindow>

#include "ui/common/face_button.h"
#include "ui/common/fonts.h"
#include "ui/common/game_area.h"
#include "ui/common/game_view.h"
#include "ui/common/palette.h"

namespace ks::ui {

namespace {

// Picks the one step that leaves the window in the wanted state: hidden, restored from minimised,
// raised if already visible, or shown if hidden.
void showInFront(QWidget& window, bool visible) {
    if (!visible) {
        window.hide();
    } else if (window.isMinimized()) {
        window.showNormal();  // minimised by the window manager: it comes back
    } else if (window.isVisible()) {
        window.raise();  // a window mapped anew comes up in front anyway
    } else {
        window.show();
    }
}

}  // namespace

void followShown(GameView& view, Id window, QWidget& widget, Showing how, const QWidget& mainWindow,
                 std::function<void()> place, std::function<void()> opened) {
    const Game& game = view.game();
    auto follow = [&widget, &game, &mainWindow, window, how, place = std::move(place),
                   opened = std::move(opened)] {
        const bool visible = game.control(window).visible;
        // Read before any show call changes isVisible, so place and opened run only on the step
        // from hidden to shown, not on every Visible change while the window is already up.
        const bool opening = visible && !widget.isVisible();
        if (how == Showing::Maximised) {
            showMaximised(widget, visible, gameScreen(mainWindow));
        } else {
            // Placing before showing means the window appears at its new spot rather than jumping
            // there after it appears.
            if (opening && place) place();
            showInFront(widget, visible);
        }
        if (opening && opened) opened();
    };
    // Maximised and InFront follow every Visible change at once.
    if (how != Showing::InFrontPaced) {
        view.bind(window, [follow = std::move(follow)](Prop p) {
            if (p == Prop::Visible) follow();
        });
        return;
    }
    // While an automatic run goes, the window follows the game at most 25 times a second: a
    // window mapped and unmapped with every millisecond's draw only loads the window manager and
    // floods a screen reader, and no eye sees it. Once the run stops it follows at once.
    auto* settle = new QTimer(&widget);
    // Parented to the widget, so it is deleted with it; its timeout calls follow in the widget's
    // context.
    settle->setSingleShot(true);
    settle->setInterval(40);
    QObject::connect(settle, &QTimer::timeout, &widget, follow);
    // While the run timer is enabled, a Visible change only starts the timer if it is idle and
    // never restarts it. A burst of changes within 40 ms thus becomes one follow that reads the
    // latest state.
    view.bind(window, [settle, follow, &game](Prop p) {
        if (p != Prop::Visible) return;
        if (!game.control(id::RunTimer).enabled) {
            settle->stop();
            follow();
        } else if (!settle->isActive()) {
            settle->start();
        }
    });
    // When the run stops with a follow still pending, that follow happens now instead of up to 40
    // ms later.
    view.bind(id::RunTimer, [settle, follow, &game](Prop p) {
        if (p != Prop::Enabled || game.control(id::RunTimer).enabled || !settle->isActive()) return;
        settle->stop();
        follow();
    });
}

AuxWindow::AuxWindow(GameView& view, Id window, Qt::WindowFlags flags, Showing how,
                     const QWidget& mainWindow, std::function<void()> place)
    : QWidget(nullptr, flags), view_(view), window_(window) {
    nameAfter(*this, window);
    fillBackground(*this, ColorRole::WindowBackground);
    followShown(view, window, *this, how, mainWindow, std::move(place));
}

void AuxWindow::closeEvent(QCloseEvent* event) {
    // Ignoring keeps the window open; the game gets the request through view_.run, and its own
    // Visible change then decides whether the window hides.
    event->ignore();
    view_.run([this] { view_.game().closeRequested(window_); });
}

void keepAbove(QWidget& window, QWidget& owner) {
    // winId creates the native window if needed; windowHandle is null until then, so both must
    // exist before the transient parent is set.
    window.winId();
    owner.winId();
    window.windowHandle()->setTransientParent(owner.windowHandle());
}

void placeInGame(QWidget& window, const QWidget& mainWindow, TwipsBox place) {
    // Only the box's top-left is used, as an offset from the game area's top-left; its size is
    // ignored.
    placeInGame(window, mainWindow, gameArea(mainWindow).topLeft() + pixels(place).topLeft());
}

void placeInGame(QWidget& window, const QWidget& mainWindow, QPoint topLeft) {
    const QRect bounds = gameBounds(mainWindow);
    // For a window, move() places the outer frame, title bar included.
    window.move(keptInside(QRect(topLeft, outerSize(window)), bounds).topLeft());
}

FaceButton* cyanButton(QWidget& parent, const char* name, const QString& text, TwipsBox place,
                       std::function<void()> onClick) {
    auto* button = new FaceButton(&parent, text, color(ColorRole::CloseButtonFace));
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(pixels(place));
    button->setFont(designFont(kSansFace, 9.75, {.bold = true}));
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, color(ColorRole::ButtonText));
    button->setPalette(palette);
    // The button is the connection's context, so onClick is no longer called once the button is
    // destroyed.
    QObject::connect(button, &FaceButton::clicked, button, std::move(onClick));
    return button;
}

QLabel* plainLabel(QWidget& parent, const QString& text, const QFont& font, TwipsBox place,
                   Qt::Alignment alignment, bool wrap) {
    auto* label = new QLabel(text, &parent);
    label->setGeometry(pixels(place));
    label->setFont(font);
    label->setAlignment(alignment);
    label->setWordWrap(wrap);
    // Plain text keeps characters that look like markup from being rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace ks::ui
