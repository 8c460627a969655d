#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <set>

#include "main_window_fixture.h"
#include "ui/main/caption.h"
#include "ui/main/text_box.h"

namespace ks::testing {
namespace {

using MainWindowAccess = MainWindowFixture;

QAccessibleInterface* accessible(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

TEST_F(MainWindowAccess, ControlsHaveGermanNamesRolesAndValues) {
    struct Case {
        const char* control;
        const char* name;
        QAccessible::Role role;
        const char* value;
    };
    const Case cases[] = {
        {"Command7", "Zahl 7", QAccessible::Button, nullptr},
        {"txtlotto(13)", "Reihe 3, Feld 2", QAccessible::EditableText, nullptr},
        {"Command55", "Ziehen", QAccessible::Button, nullptr},
        {"Command56", "Letzte Zahl löschen", QAccessible::Button, nullptr},
        {"Text7", "Zusatzzahl", QAccessible::EditableText, nullptr},
        {"Text26", "Einsatz pro Spiel in DM", QAccessible::EditableText, "1,25"},
        {"Check2", "Stop bei 3 Richtige mit Zusatzzahl", QAccessible::CheckBox, nullptr},
        {"Label24", "Anzahl 3 Richtige", QAccessible::StaticText, "0"},
        {"Label43(0)", "Reihe 12", QAccessible::StaticText, "12"},
        {"Label9", "DM Einsatz / Woche", QAccessible::StaticText, "DM Einsatz / Woche"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        QAccessibleInterface* face = accessible(child(QString::fromUtf8(c.control)));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_EQ(face->role(), c.role);
        if (c.value) {
            EXPECT_EQ(face->text(QAccessible::Value), QString::fromUtf8(c.value));
        }
    }
    EXPECT_TRUE(accessible(child("txtlotto(13)"))->text(QAccessible::Value).isEmpty());
    EXPECT_TRUE(accessible(child("txtlotto(13)"))->state().readOnly);
    EXPECT_FALSE(accessible(child("Text1"))->state().readOnly);
}

TEST_F(MainWindowAccess, EveryButtonLabelAndBoxCanBeSpoken) {
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const bool speaks = qobject_cast<QAbstractButton*>(widget) ||
                            qobject_cast<ui::Caption*>(widget) ||
                            qobject_cast<ui::TextBox*>(widget);
        if (!speaks) continue;
        EXPECT_FALSE(accessible(widget)->text(QAccessible::Name).trimmed().isEmpty())
            << widget->objectName().toStdString();
    }
}

TEST_F(MainWindowAccess, ValuesFollowTheGame) {
    click("Command7");
    EXPECT_EQ(accessible(child("txtlotto(0)"))->text(QAccessible::Value), "7");
}

class MainWindowKeyboard : public MainWindowFixture {
  protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        window.show();
        QApplication::setActiveWindow(&window);
    }

    void press(const QString& name, Qt::Key key) {
        QWidget* widget = child(name);
        widget->setFocus();
        ASSERT_TRUE(widget->hasFocus()) << name.toStdString();
        QTest::keyClick(widget, key);
    }
};

TEST_F(MainWindowKeyboard, KeysAndCommandsArePressedWithSpaceOrEnter) {
    press("Command7", Qt::Key_Space);
    press("Command8", Qt::Key_Return);
    press("Command9", Qt::Key_Enter);
    EXPECT_EQ(textOf("txtlotto(0)"), "7");
    EXPECT_EQ(textOf("txtlotto(1)"), "8");
    EXPECT_EQ(textOf("txtlotto(2)"), "9");
    press("Command56", Qt::Key_Return);  // "Letzte Zahl löschen"
    EXPECT_EQ(textOf("txtlotto(2)"), " ");
}

TEST_F(MainWindowKeyboard, ModeControlsAreTickedFromTheKeyboard) {
    press("Option2", Qt::Key_Space);
    EXPECT_TRUE(child<QAbstractButton>("Option2")->isChecked());
    EXPECT_FALSE(child<QAbstractButton>("Option1")->isChecked());
    press("Check4", Qt::Key_Space);
    EXPECT_TRUE(child<QAbstractButton>("Check4")->isChecked());
    press("Option1", Qt::Key_Return);
    EXPECT_TRUE(child<QAbstractButton>("Option1")->isChecked());
}

TEST_F(MainWindowKeyboard, TabReachesKeypadModeAndRunControls) {
    // One round of Tab from the focused control back to it; the names of the controls passed.
    const auto tabRound = [] {
        std::set<QString> reached;
        QWidget* const start = QApplication::focusWidget();
        for (int step = 0; step < 400; ++step) {
            QWidget* focused = QApplication::focusWidget();
            // A text box takes the keyboard in an editor of its own.
            if (focused->objectName().isEmpty()) focused = focused->parentWidget();
            reached.insert(focused->objectName());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == start) break;
        }
        return reached;
    };
    child("Command55")->setFocus();
    const std::set<QString> manual = tabRound();
    for (int n = 1; n <= 49; ++n)
        EXPECT_TRUE(manual.count(QStringLiteral("Command%1").arg(n))) << n;
    for (const char* name : {"Command55", "Command56", "Option1", "Option2"})
        EXPECT_TRUE(manual.count(QString::fromLatin1(name))) << name;

    press("Option2", Qt::Key_Space);  // the automatic mode offers its own controls
    const std::set<QString> automatic = tabRound();
    for (const char* name : {"Command50", "Option1", "Check1", "Check6"})
        EXPECT_TRUE(automatic.count(QString::fromLatin1(name))) << name;
}

}  // namespace
}  // namespace ks::testing
