#include <QFontMetrics>
#include <QLabel>

#include "ui/windows/aux_windows_fixture.h"

namespace ks::testing {
namespace {

class AuxWindowsTest : public AuxWindowsFixture {
  protected:
    std::vector<QWidget*> all() {
        std::vector<QWidget*> list{&windows.splash(), &windows.quit(), &windows.guide()};
        for (int cls = 0; cls < 6; ++cls) list.push_back(&windows.notice(cls));
        return list;
    }
};

// Each window stands alone, so that disabling the main window leaves it usable, and the window
// manager cannot close it: "Beenden" stays the only way out.
TEST_F(AuxWindowsTest, StandAloneAndRefuseToBeClosed) {
    const char* names[] = {"Form8", "Form9", "Form1", "Form2", "Form3",
                           "Form4", "Form5", "Form6", "Form7"};
    const auto list = all();
    for (std::size_t i = 0; i < list.size(); ++i) {
        QWidget& w = *list[i];
        EXPECT_EQ(w.objectName(), QString::fromLatin1(names[i]));
        EXPECT_EQ(w.parentWidget(), nullptr) << names[i];
        w.show();
        EXPECT_FALSE(w.close()) << names[i];
        EXPECT_TRUE(w.isVisible()) << names[i];
        w.hide();
    }
}

// Nothing the windows show may be cut off at the fonts the program really gets.
TEST_F(AuxWindowsTest, EveryTextFitsItsBox) {
    for (QWidget* window : all()) {
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            const QRect box = label->geometry();
            const int flags = (label->wordWrap() ? Qt::TextWordWrap : 0) |
                              static_cast<int>(label->alignment() & Qt::AlignHorizontal_Mask);
            const QRect needed =
                QFontMetrics(label->font())
                    .boundingRect(QRect(0, 0, box.width(), 100000), flags, label->text());
            EXPECT_LE(needed.width(), box.width()) << label->text().toStdString();
            EXPECT_LE(needed.height(), box.height()) << label->text().toStdString();
        }
    }
}

}  // namespace
}  // namespace ks::testing
