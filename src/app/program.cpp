/*
 * Sets up the Qt application object and builds the whole program, with the model wired to every
 * window through one view. main calls prepareApplication after creating the QApplication and
 * before constructing Program. The windows are therefore built under the style, palette and font
 * set here.
 */
#include "app/program.h"

#include <QIcon>
#include <QStyleFactory>

#include "ui/common/fonts.h"
#include "ui/common/palette.h"
#include "ui/common/picture_paths.h"
#include "ui/common/reader_gate.h"
#include "ui/common/reader_updates.h"
#include "ui/main/accessible_controls.h"
#include "ui/main/main_window.h"
#include "ui/windows/accessible_windows.h"
#include "ui/windows/aux_windows.h"
#include "ui/windows/evaluation_window.h"

namespace ks::ui {

void prepareApplication(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Kugelsturm"));
    QApplication::setApplicationVersion(QStringLiteral(KUGELSTURM_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("de.kugelsturm.Kugelsturm"));
    // One style and one palette for every desktop: a light or dark desktop theme changes no
    // pixel of the program.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(classicPalette());
    app.setWindowIcon(QIcon(QString::fromLatin1(pictures::kIcon)));
    installFontSubstitutes();
    QApplication::setFont(designFont(kSansFace, 8.25));  // not the desktop theme's
    installAccessibleControls();
    installAccessibleWindows();
    new ReaderUpdates(app);
    ReaderGate::guardBridge(app);
}

// Members are built in declaration order. random_, clock_ and host_ come first, then game_, which
// takes them, then view_, then the windows, the later two of which also take *main_. host_'s
// callback flushes view_, which exists only after host_, so the callback must not run during
// construction.
Program::Program()
    : host_([this] { view_.flush(); }),
      game_(host_, random_, clock_),
      view_(game_),
      main_(std::make_unique<MainWindow>(view_)),
      aux_(std::make_unique<AuxWindows>(view_, *main_)),
      evaluation_(std::make_unique<EvaluationWindow>(view_, *main_)) {
    // The dialog parent can be set only here, once the main window exists.
    host_.setDialogParent(main_.get());
}

Program::~Program() = default;

}  // namespace ks::ui
