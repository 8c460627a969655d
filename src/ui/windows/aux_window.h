#pragma once

#include "ui/common/window_showing.h"

#include <QString>
#include <QWidget>
#include <functional>

#include "game/color_role.h"
#include "game/control_id.h"
#include "ui/common/control_names.h"
#include "ui/common/twips.h"

class QCloseEvent;
class QFont;
class QLabel;

namespace ks::ui {

class FaceButton;

// A place in twips from the top-left corner of the window or of the box that holds it.
struct TwipsBox {
    int left, top, width, height;
};

inline QRect pixels(TwipsBox box) {
    return twipsRect(box.left, box.top, box.width, box.height);
}

// Base of the splash, manual and notice windows: a top-level window of its own (no parent, so
// that disabling the main window leaves it alone) that refuses the window manager's close
// request, because the program's own buttons are the only way out.
class AuxWindow : public QWidget {
    Q_OBJECT

  public:
    AuxWindow(Id window, Qt::WindowFlags flags);

  protected:
    void closeEvent(QCloseEvent* event) override;
};

// Fills the widget's own background with the colour of the role.
void fillBackground(QWidget& widget, ColorRole role);

// Shows the window in front of the others, or hides it.
void showInFront(QWidget& window, bool visible);

// Puts the window's top-left corner, its frame included, at the place's left and top, in twips
// from the top-left corner of its screen.
void placeOnScreen(QWidget& window, TwipsBox place);

// The command buttons of these windows all look alike: the program's classic raised button with a
// cyan face, 9.75 pt bold.
FaceButton* cyanButton(QWidget& parent, const char* name, const QString& text, TwipsBox place,
                       std::function<void()> onClick);

// A label sharing its parent's background.
QLabel* plainLabel(QWidget& parent, const QString& text, const QFont& font, TwipsBox place,
                   Qt::Alignment alignment, bool wrap);

}  // namespace ks::ui
