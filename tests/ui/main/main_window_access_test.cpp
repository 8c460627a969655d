#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <algorithm>
#include <vector>

#include "main_window_fixture.h"
#include "ui/common/accessible_text.h"
#include "ui/main/caption.h"
#include "ui/main/text_box.h"

namespace ks::testing {
namespace {

using MainWindowAccess = MainWindowFixture;

QAccessibleInterface* accessible(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

QString shownText(QWidget* widget) {
    QAccessibleTextInterface* text = accessible(widget)->textInterface();
    return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text interface>");
}

// The object that names a widget for a screen reader, null when nothing does.
QAccessibleInterface* labelOf(QWidget* widget) {
    const auto labels = accessible(widget)->relations(QAccessible::Label);
    return labels.isEmpty() ? nullptr : labels.first().first;
}

TEST_F(MainWindowAccess, ControlsHaveGermanNamesRolesAndTexts) {
    struct Case {
        const char* control;
        const char* name;
        QAccessible::Role role;
        const char* text;  // through the text interface; nullptr: not checked
    };
    const Case cases[] = {
        {"Kugelsturm", "Kugelsturm", QAccessible::Window, nullptr},
        {"Command7", "Zahl 7", QAccessible::Button, nullptr},
        {"txtlotto(13)", "Reihe 3, Feld 2", QAccessible::EditableText, ""},
        {"Command55", "Ziehen", QAccessible::Button, nullptr},
        {"Frame12", "Erste Zahl", QAccessible::Grouping, nullptr},
        {"Text7", "Zusatzzahl", QAccessible::EditableText, ""},  // "$": nothing drawn yet
        {"Text26", "Einsatz pro Spiel in DM", QAccessible::EditableText, "1,25"},
        {"Text8", "Gewinn in dieser Ziehung in DM", QAccessible::EditableText, "0"},
        {"Option1", "Modus Manuell", QAccessible::RadioButton, nullptr},
        {"Option2", "Modus Auto", QAccessible::RadioButton, nullptr},
        {"Check2", "Stop bei 3 Richtigen mit Zusatzzahl", QAccessible::CheckBox, nullptr},
        {"Label43(0)", "Reihe 12", QAccessible::StaticText, "12"},
        {"Label9", "DM Einsatz / Woche", QAccessible::StaticText, "DM Einsatz / Woche"},
        // Values beside a caption are named by it, with the value; units carry no name.
        {"Label24", "mal 3 Richtige: 0", QAccessible::StaticText, "0"},
        {"Label22", "Wochen: 0", QAccessible::StaticText, "0"},
        {"Label19", "", QAccessible::StaticText, "DM"},
        // The panels are groups, named by their title or, without one, by their own name.
        {"Frame1", "", QAccessible::Grouping, nullptr},
        {"Frame2", "Spielschein", QAccessible::Grouping, nullptr},
        {"Frame3", "", QAccessible::Grouping, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        QWidget* widget = c.control == QLatin1String("Kugelsturm")
                              ? static_cast<QWidget*>(&window)
                              : child(QString::fromUtf8(c.control));
        QAccessibleInterface* face = accessible(widget);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_EQ(face->role(), c.role);
        if (c.text) {
            EXPECT_EQ(shownText(widget), QString::fromUtf8(c.text));
        }
    }
    EXPECT_TRUE(accessible(child("txtlotto(13)"))->state().readOnly);
    EXPECT_FALSE(accessible(child("Text1"))->state().readOnly);
}

TEST_F(MainWindowAccess, CaptionsNameTheValuesBesideThem) {
    const std::pair<const char*, const char*> pairs[] = {
        {"Label22", "Wochen"},
        {"Label33", "Jahre"},
        {"Label23", "DM Einsatz / Woche"},
        {"Label24", "mal 3 Richtige"},
        {"Label29", "mal 6 Richtige"},
        {"Text8", "Gewinn in dieser Ziehung:"},
        {"Text22", "Gewinn / Verlust:"},
        {"Text26", "Einsatz pro Spiel"},
        {"Text20", "Sechs Richtigen"},
        {"Frame1", "Einstellungen"},
        {"Frame3", "Ziehungsstatistik"},
    };
    for (const auto& [control, caption] : pairs) {
        SCOPED_TRACE(control);
        QAccessibleInterface* label = labelOf(child(QString::fromLatin1(control)));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(QAccessible::Name), QString::fromUtf8(caption));
        const auto named = label->relations(QAccessible::Labelled);
        ASSERT_EQ(named.size(), 1);
        EXPECT_EQ(named.first().first->object(), child<QObject>(QString::fromLatin1(control)));
    }
}

TEST_F(MainWindowAccess, EveryControlCanBeSpoken) {
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(widget) ||
                             qobject_cast<ui::Caption*>(widget) ||
                             qobject_cast<ui::TextBox*>(widget);
        if (!control) continue;
        QAccessibleInterface* face = accessible(widget);
        const bool named = !face->text(QAccessible::Name).trimmed().isEmpty() || labelOf(widget);
        const bool readable = face->textInterface() && face->textInterface()->characterCount() > 0;
        EXPECT_TRUE(named || readable) << widget->objectName().toStdString();
        if (widget->focusPolicy() != Qt::NoFocus || qobject_cast<ui::TextBox*>(widget)) {
            EXPECT_TRUE(named) << widget->objectName().toStdString();
        }
    }
}

// The events that tell a screen reader of these changes need a live accessibility bridge; the
// screen-reader test in tests/a11y listens to them on a real desktop.
TEST_F(MainWindowAccess, TheGamesTextsCanBeReadAsTheyChange) {
    click("Command7");
    EXPECT_EQ(shownText(child("txtlotto(0)")), "7");
    for (int n = 8; n <= 12; ++n) click(QStringLiteral("Command%1").arg(n));
    EXPECT_EQ(shownText(child("Label23")), "1,25");
    random.queue({1, 2, 3, 4, 5, 6, 7});
    click("Command55");
    EXPECT_EQ(shownText(child("Text1")), "1");
    EXPECT_EQ(shownText(child("Text7")), "7");
    EXPECT_EQ(shownText(child("Label22")), "1");
    EXPECT_EQ(accessible(child("Label22"))->text(QAccessible::Name), "Wochen: 1");
    EXPECT_EQ(shownText(child("Label28")), "0");
    EXPECT_EQ(shownText(child("Text24")), "1,25");
    EXPECT_EQ(accessible(child("Text22"))->text(QAccessible::Value), "-1,25");
}

// What a command brought is said by a notification, once the command's own changes are out: each
// time the next of a few, shown alone, whose name stays for a reader that comes to it late.
TEST_F(MainWindowAccess, ResultsAreSaidByANotification) {
    const QList<QWidget*> notifications = child("Announcement")->findChildren<QWidget*>();
    ASSERT_GE(notifications.size(), 2);
    const auto spoken = [&] {
        QStringList shown;
        for (QWidget* n : notifications) {
            EXPECT_EQ(accessible(n)->role(), QAccessible::Notification);
            EXPECT_EQ(n->focusPolicy(), Qt::NoFocus);
            if (n->isVisible()) shown << accessible(n)->text(QAccessible::Name);
        }
        return shown;
    };
    click("Command7");
    EXPECT_TRUE(spoken().isEmpty());  // not yet
    QCoreApplication::processEvents();
    EXPECT_EQ(spoken(), QStringList{"Reihe 1, Feld 1: 7"});
    QWidget* first = notifications.at(0)->isVisible() ? notifications.at(0) : notifications.at(1);
    for (int n = 8; n <= 12; ++n) click(QStringLiteral("Command%1").arg(n));
    QCoreApplication::processEvents();
    // Whatever came before it was spoken is said at once, in order, by the next notification.
    ASSERT_EQ(spoken().size(), 1);
    EXPECT_TRUE(spoken().front().startsWith("Reihe 1, Feld 2: 8. Reihe"));
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(accessible(first)->text(QAccessible::Name), "Reihe 1, Feld 1: 7");
    random.queue({7, 8, 9, 20, 21, 22, 23});
    click("Command55");
    QCoreApplication::processEvents();
    EXPECT_EQ(spoken(), QStringList{"Gezogen: 7, 8, 9, 20, 21, 22, Zusatzzahl 23. 3 Richtige in "
                                    "Reihe 1. Gewinn 10 DM."});
}

TEST_F(MainWindowAccess, ActionsOfTheModeControlsGoThroughTheGame) {
    const auto act = [&](const char* name, const QString& action) {
        accessible(child(QString::fromLatin1(name)))->actionInterface()->doAction(action);
    };
    act("Option2", QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(game.control(id::AutoOption).checked);
    EXPECT_FALSE(game.control(id::ManualOption).checked);
    EXPECT_FALSE(child<QAbstractButton>("Option1")->isChecked());
    EXPECT_TRUE(game.control(id::StartButton).enabled);  // the Auto command ran
    act("Check3", QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(game.control(id::check(3)).checked);
    EXPECT_TRUE(accessible(child("Check3"))->state().checked);
    act("Option1", QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(game.control(id::ManualOption).checked);
    // Disabled in manual mode: the action changes nothing.
    act("Check1", QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(game.control(id::check(1)).checked);
    EXPECT_FALSE(child<QAbstractButton>("Check1")->isChecked());
}

class MainWindowKeyboard : public MainWindowFixture {
  protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        window.show();
        QApplication::setActiveWindow(&window);
    }

    // The control that has the keyboard: a text box takes it in an editor of its own.
    static QString focused() {
        QWidget* w = QApplication::focusWidget();
        if (!w) return QStringLiteral("<none>");
        if (w->objectName().isEmpty() && w->parentWidget()) w = w->parentWidget();
        return w->objectName();
    }

    void focus(const QString& name) {
        child(name)->setFocus();
        ASSERT_EQ(focused(), name);
    }

    void press(const QString& name, Qt::Key key) {
        focus(name);
        QTest::keyClick(QApplication::focusWidget(), key);
    }

    void tab(Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    }

    // One round of Tab from the focused control back to it, in order.
    std::vector<QString> tabRound() {
        std::vector<QString> reached;
        const QString start = focused();
        for (int step = 0; step < 400; ++step) {
            reached.push_back(focused());
            tab();
            if (focused() == start) break;
        }
        return reached;
    }

    // What the box looks like on screen.
    static QImage picture(QWidget* widget) { return widget->grab().toImage(); }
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

// A number typed and Return press that key, wherever the keyboard is outside a text box;
// F1, Ctrl+Q and Z click their buttons. All go through the game like a click.
TEST_F(MainWindowKeyboard, TypedNumbersAndShortcutsActAsTheirButtons) {
    const auto type = [](const char* keys) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(keys));
    };
    focus("Command55");
    type("17");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    type("9");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    type("123");  // a third digit begins a new number: 3
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(textOf("txtlotto(0)"), "17");
    EXPECT_EQ(textOf("txtlotto(1)"), "9");
    EXPECT_EQ(textOf("txtlotto(2)"), "3");
    EXPECT_EQ(game.state().drawCount, 0);  // Return pressed the typed key, not "Ziehen"
    for (const char* number : {"4", "5", "6", "0", "50", "99"}) {
        type(number);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_EQ(textOf("txtlotto(5)"), "6");
    EXPECT_EQ(textOf("txtlotto(6)"), " ");
    // Return alone still presses the focused button.
    random.queue({1, 2, 3, 4, 5, 6, 7});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(textOf("txtlotto(6)"), " ");
    EXPECT_EQ(game.state().drawCount, 1);
    random.queue({1, 2, 3, 4, 5, 6, 7});
    type("z");
    EXPECT_EQ(game.state().drawCount, 2);
    // In a text box the digits and Return are text.
    focus("Text26");
    type("5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(textOf("txtlotto(6)"), " ");
    // Under the statistics panel the keypad cannot be reached: a typed number presses nothing.
    press("Command60", Qt::Key_Space);
    type("4");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(textOf("txtlotto(6)"), " ");
    EXPECT_TRUE(game.control(id::StatisticsPanel).visible);  // nor did Return close the panel
    press("Command61", Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_TRUE(game.control(id::GuideWindow).visible);
    view.run([&] { game.guideClose(); });
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(game.control(id::QuitWindow).visible);
}

// The buttons' own keys: a screen reader says each with its button, and each acts as a click.
TEST_F(MainWindowKeyboard, ButtonsHaveKeysOfTheirOwn) {
    const struct {
        const char* button;
        const char* keys;
    } keys[] = {{"Command57", "F1"}, {"Command58", "F3"}, {"Command60", "F4"},
                {"Command50", "F5"}, {"Command53", "F6"}, {"Option1", "F7"},
                {"Option2", "F8"},   {"Command55", "Z"},  {"Command54", "Ctrl+Q"}};
    for (const auto& [button, said] : keys) {
        QAccessibleActionInterface* actions =
            QAccessible::queryAccessibleInterface(child(button))->actionInterface();
        ASSERT_NE(actions, nullptr) << button;
        EXPECT_TRUE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction())
                        .contains(QString::fromLatin1(said)) ||
                    actions->keyBindingsForAction(QAccessibleActionInterface::toggleAction())
                        .contains(QString::fromLatin1(said)))
            << button;
    }
    const auto key = [&](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
    click("Command1");
    for (int n = 2; n <= 6; ++n) click(QStringLiteral("Command%1").arg(n));
    key(Qt::Key_F5);  // manual mode: "Start" is disabled, its key does nothing
    EXPECT_FALSE(game.control(id::RunTimer).enabled);
    key(Qt::Key_F8);
    EXPECT_TRUE(game.control(id::AutoOption).checked);
    std::vector<int> losingDraws;  // the run draws once a millisecond until "Stop"
    for (int draw = 0; draw < 2000; ++draw)
        losingDraws.insert(losingDraws.end(), {40, 41, 42, 43, 44, 45, 46});
    random.queue(losingDraws);
    key(Qt::Key_F5);
    EXPECT_TRUE(game.control(id::RunTimer).enabled);
    key(Qt::Key_F6);
    EXPECT_FALSE(game.control(id::RunTimer).enabled);
    key(Qt::Key_F7);
    EXPECT_TRUE(game.control(id::ManualOption).checked);
    key(Qt::Key_F3);
    EXPECT_TRUE(game.control(id::SettingsPanel).visible);
    click("Command59");
    key(Qt::Key_F4);
    EXPECT_TRUE(game.control(id::StatisticsPanel).visible);
    key(Qt::Key_F3);  // beneath the statistics panel "Einstellungen" cannot be reached
    EXPECT_FALSE(game.control(id::SettingsPanel).visible);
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

TEST_F(MainWindowKeyboard, TabFollowsTheScreenAndPassesOverWhatIsNotThere) {
    std::vector<QString> expected;
    for (int box = 1; box <= 7; ++box) expected.push_back(QStringLiteral("Text%1").arg(box));
    for (int n = 1; n <= 49; ++n) expected.push_back(QStringLiteral("Command%1").arg(n));
    for (const char* name :
         {"Command57", "Command58", "Command56", "Command51", "Command60", "Command62", "Command52",
          "Command54", "Option1", "Option2", "Command55", "Text8"})
        expected.push_back(QString::fromLatin1(name));
    focus("Text1");
    EXPECT_EQ(tabRound(), expected);  // manual mode: no check boxes, no "Start" or "Stop"

    press("Option2", Qt::Key_Space);
    press("Command58", Qt::Key_Space);  // the settings panel takes the ticket's place
    focus("Option2");
    std::vector<QString> automatic;
    for (int i = 0; i < 19; ++i) {
        tab();
        automatic.push_back(focused());
    }
    const std::vector<QString> afterOption2{
        "Check1",    "Check2",    "Check3", "Check4", "Check5", "Check6", "Command50",
        "Command53", "Text26",    "Text15", "Text16", "Text17", "Text18", "Text19",
        "Text20",    "Command59", "Text8",  "Text1",  "Text2"};
    EXPECT_EQ(automatic, afterOption2);
}

TEST_F(MainWindowKeyboard, TheStatisticsPanelKeepsTheKeyboardOnItsButton) {
    press("Command60", Qt::Key_Space);
    EXPECT_EQ(focused(), "Command61");
    for (int i = 0; i < 5; ++i) {
        tab();
        EXPECT_EQ(focused(), "Command61");
        tab(Qt::ShiftModifier);
        EXPECT_EQ(focused(), "Command61");
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(game.control(id::StatisticsPanel).visible);
    EXPECT_EQ(focused(), "Command60");
    EXPECT_EQ(game.state().drawCount, 0);  // nothing under the panel was pressed
}

TEST_F(MainWindowKeyboard, PanelsAndTheQuitQuestionGiveTheKeyboardBack) {
    press("Command58", Qt::Key_Return);
    EXPECT_EQ(focused(), "Text26");
    press("Command59", Qt::Key_Return);
    EXPECT_EQ(focused(), "Command58");

    press("Command54", Qt::Key_Space);
    EXPECT_FALSE(window.isEnabled());
    view.run([&] { game.quitNo(); });
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(focused(), "Command54");
}

TEST_F(MainWindowKeyboard, AnEditedAmountShowsWhatWasTyped) {
    ui::TextBox reference(&window, Qt::AlignRight);
    reference.setGeometry(child("Text26")->geometry());
    reference.setFont(child("Text26")->font());
    reference.setColours(Qt::black, Qt::white);
    press("Command58", Qt::Key_Space);

    focus("Text26");
    auto* editor = static_cast<QPlainTextEdit*>(QApplication::focusWidget());
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("2,50"));
    QTest::keyClick(editor, Qt::Key_Return);  // the fields are multi-line
    EXPECT_EQ(editor->verticalScrollBar()->value(), 0) << "the number scrolled out of sight";
    EXPECT_EQ(game.text(id::StakePerGame), "2,50\r\n");
    tab();
    EXPECT_NE(focused(), "Text26");
    reference.showText("2,50\r\n");
    EXPECT_EQ(picture(child("Text26")), picture(&reference));

    // Line breaks before the number: the box still shows it.
    view.run([&] { game.editText(id::StakePerGame, "\r\n\r\n3\r\n"); });
    reference.showText("3");
    EXPECT_EQ(picture(child("Text26")), picture(&reference));
}

// A box clicked into keeps its editor over it while another window is active; the editor follows
// what the game writes meanwhile, so the box never shows a stale number.
TEST_F(MainWindowKeyboard, AnOpenEditorFollowsTheGameWhileAnotherWindowIsActive) {
    fillRows(1);
    drawNumbers({45, 8, 49, 20, 37, 10, 25});
    auto* box = child<ui::TextBox>("Text1");
    QTest::mouseClick(box, Qt::LeftButton);
    auto* editor = static_cast<QPlainTextEdit*>(box->editor());
    ASSERT_TRUE(editor->hasFocus());
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_FALSE(editor->hasFocus());
    view.run([&] { drawNumbers({9, 41, 2, 3, 4, 5, 6}); });
    EXPECT_EQ(box->text(), QStringLiteral("9"));
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("9"));
}

}  // namespace
}  // namespace ks::testing
