// Saves a picture of every window of the program as it looks on this screen, for checking the
// layout and the sharpness of the pictures at other scale factors (e.g. QT_SCALE_FACTOR=2):
//   window_shots DIR   ->   DIR/Form8.png (splash), Kugelsturm.png, Form2.png (a win), Form1.png,
//                           Form9.png (quit question), Auswertung-1-Reihe.png and
//                           Auswertung-12-Reihen.png ("Auswertung" after 100 years)
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "app/program.h"
#include "ui/windows/evaluation_window.h"

namespace {

void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QWidget* window(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name)) return w;
    return nullptr;
}

void shoot(const QDir& dir, const char* name, const char* fileName = nullptr) {
    settle(300);
    QWidget* w = window(name);
    const QPixmap picture = w ? w->grab() : QPixmap();
    const QString file =
        dir.filePath(QString::fromUtf8(fileName ? fileName : name) + QLatin1String(".png"));
    if (picture.isNull() || !picture.save(file)) {
        std::fprintf(stderr, "no picture of %s\n", name);
        return;
    }
    std::printf("%s: %dx%d pixels (device pixel ratio %.1f)\n", qPrintable(file), picture.width(),
                picture.height(), picture.devicePixelRatio());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    ks::ui::prepareApplication(app);
    ks::ui::Program program;
    ks::Game& game = program.game();
    const auto run = [&](auto command) { program.view().run(command); };

    settle(500);  // the start-up timer brings up the splash window
    shoot(dir, "Form8");

    run([&] {
        game.splashStart();
        for (int k = 0; k < 72; ++k) game.pressKey((k * 5) % 49 + 1);
    });
    // Draw until a win brings up its notice.
    for (int i = 0; i < 500 && !game.control(ks::id::notice(0)).visible; ++i)
        run([&] { game.draw(); });
    shoot(dir, "Kugelsturm");
    shoot(dir, "Form2");

    run([&] { game.openGuide(); });
    shoot(dir, "Form1");
    run([&] {
        game.guideClose();
        game.askQuit();
    });
    shoot(dir, "Form9");

    // "Auswertung" after a 100-year run with one row and with twelve.
    for (const int rows : {1, 12}) {
        run([&] {
            game.quitNo();
            game.closeEvaluation();  // opened afresh, so it waits for this ticket's figures
            game.deleteAllNumbers();
            for (int k = 0; k < rows * 6; ++k) game.pressKey((k * 5) % 49 + 1);
            game.resetBalance();
            game.resetStatistics();
        });
        for (int draw = 0; draw < 5200; ++draw) run([&] { game.draw(); });
        run([&] { game.openEvaluation(); });
        // The band of most players and the spread band are worked out in the background.
        if (auto* e = qobject_cast<ks::ui::EvaluationWindow*>(window("Auswertung"))) {
            const auto* figures = e->findChild<ks::ui::BackgroundFigures*>();
            for (int i = 0; i < 300 && figures && !(figures->band() && figures->spreadBand()); ++i)
                settle(50);
        }
        shoot(dir, "Auswertung", rows == 1 ? "Auswertung-1-Reihe" : "Auswertung-12-Reihen");
    }
    return 0;
}
