// Every text query a screen reader can send - each boundary at, before and after every offset -
// on every object of every window that shows a text. Qt's own answers loop forever at the end of
// some texts, so a regression shows as a hang (the test's time limit) or as a wrong piece.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>
#include <functional>
#include <vector>

#include "main/main_window_fixture.h"
#include "ui/main/text_box.h"

namespace ks::testing {
namespace {

constexpr QAccessible::TextBoundaryType kBoundaries[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

void forEachText(QAccessibleInterface* face,
                 const std::function<void(QAccessibleInterface*)>& visit) {
    if (!face) return;
    if (face->textInterface()) visit(face);
    for (int i = 0; i < face->childCount(); ++i) forEachText(face->child(i), visit);
}

using Query = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*,
                                                    int*) const;

// Asks every query and checks that each answer is a real piece of the text: within it, the text
// it claims, holding the offset it was asked for.
void askEverything(QAccessibleInterface* face) {
    QAccessibleTextInterface* text = face->textInterface();
    const QString all = text->text(0, text->characterCount());
    const int length = static_cast<int>(all.size());
    const std::string who =
        face->object()->objectName().toStdString() + " '" + all.toStdString() + "'";
    for (const QAccessible::TextBoundaryType boundary : kBoundaries) {
        for (const Query query :
             {&QAccessibleTextInterface::textAtOffset, &QAccessibleTextInterface::textBeforeOffset,
              &QAccessibleTextInterface::textAfterOffset}) {
            for (int offset = -1; offset <= length + 1; ++offset) {
                int start = -2, end = -2;
                const QString piece = (text->*query)(offset, boundary, &start, &end);
                SCOPED_TRACE(who + " boundary " + std::to_string(boundary) + " offset " +
                             std::to_string(offset));
                if (start == -1 && end == -1) {
                    EXPECT_TRUE(piece.isEmpty());
                    continue;
                }
                ASSERT_TRUE(0 <= start && start <= end && end <= length) << start << ".." << end;
                EXPECT_EQ(piece, all.mid(start, end - start));
                if (start == end) continue;  // nothing there: only where it claims is checked
                const int at = offset == -1 ? length : offset;
                if (query == &QAccessibleTextInterface::textAtOffset && at < length) {
                    EXPECT_TRUE(start <= at && at < end) << start << ".." << end;
                }
                if (query == &QAccessibleTextInterface::textBeforeOffset) {
                    EXPECT_LE(end, at);
                }
                if (query == &QAccessibleTextInterface::textAfterOffset) {
                    EXPECT_GE(start, at);
                }
            }
        }
        // Walking the pieces from the start gives the whole text back.
        QString walked;
        int start = 0, end = 0;
        for (int offset = 0; offset < length; offset = end) {
            walked += text->textAtOffset(offset, boundary, &start, &end);
            if (end <= offset) break;
        }
        EXPECT_EQ(walked, all) << who << " boundary " << boundary;
    }
}

using TextQueries = MainWindowFixture;

TEST_F(TextQueries, EveryQueryOnEveryLabelAndBoxOfTheMainWindowAnswers) {
    // Texts of several words, lines and signs: a filled row, a drawn number, a loss.
    for (int n = 1; n <= 6; ++n) click(QStringLiteral("Command%1").arg(n));
    random.queue({41, 8, 49, 20, 37, 10, 25});
    click("Command55");
    int objects = 0;
    forEachText(QAccessible::queryAccessibleInterface(&window), [&](QAccessibleInterface* face) {
        ++objects;
        askEverything(face);
    });
    EXPECT_GT(objects, 100);
}

TEST_F(TextQueries, AWholeNumberIsOneWordAndOneRunOnScreen) {
    window.show();
    random.queue({41, 8, 49, 20, 37, 10, 25});
    for (int n = 1; n <= 6; ++n) click(QStringLiteral("Command%1").arg(n));
    click("Command55");
    QAccessibleTextInterface* loss =
        QAccessible::queryAccessibleInterface(child("Text22"))->textInterface();
    ASSERT_EQ(loss->text(0, loss->characterCount()), "-1,25");
    int start = 0, end = 0;
    EXPECT_EQ(loss->textAtOffset(0, QAccessible::WordBoundary, &start, &end), "-1,25");
    EXPECT_EQ(loss->textAtOffset(5, QAccessible::WordBoundary, &start, &end), "-1,25");
    loss->attributes(3, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 5);
    // Every character has its own box, left to right, inside the box on screen.
    const QRect onScreen(child("Text22")->mapToGlobal(QPoint(0, 0)), child("Text22")->size());
    QRect before;
    for (int offset = 0; offset < 5; ++offset) {
        const QRect box = loss->characterRect(offset);
        EXPECT_FALSE(box.isEmpty()) << offset;
        EXPECT_TRUE(onScreen.contains(box)) << offset;
        if (offset > 0) {
            EXPECT_GE(box.left(), before.right());
        }
        EXPECT_EQ(loss->offsetAtPoint(box.center()), offset);
        before = box;
    }
    QAccessibleTextInterface* bilanz =
        QAccessible::queryAccessibleInterface(child("Label40"))->textInterface();
    ASSERT_NE(bilanz, nullptr);
    EXPECT_EQ(bilanz->textAtOffset(6, QAccessible::WordBoundary, &start, &end), "Bilanz");
    EXPECT_EQ(bilanz->textAtOffset(6, QAccessible::SentenceBoundary, &start, &end), "Bilanz");
}

// The editors of the text boxes are Qt's own; they answer for the box while it is edited.
TEST_F(TextQueries, EveryQueryOnEveryEditorAnswers) {
    random.queue({41, 8, 49, 20, 37, 10, 25});
    for (int n = 1; n <= 6; ++n) click(QStringLiteral("Command%1").arg(n));
    click("Command55");
    int editors = 0;
    for (auto* box : window.findChildren<ui::TextBox*>()) {
        if (!box->editor()) continue;
        box->editor()->setFocus();
        ++editors;
        askEverything(QAccessible::queryAccessibleInterface(box->editor()));
    }
    EXPECT_GT(editors, 60);
}

}  // namespace
}  // namespace ks::testing
