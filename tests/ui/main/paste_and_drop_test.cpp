#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPlainTextEdit>
#include <functional>
#include <memory>
#include <vector>

#include "main_window_fixture.h"
#include "ui/common/control_names.h"
#include "ui/main/text_box.h"

namespace ks::testing {
namespace {

// What may lie on the clipboard or be dropped, and what typing the same text gives the game.
struct Payload {
    const char* what;
    std::function<std::unique_ptr<QMimeData>()> make;
    QString typed;  // null: the data holds no text, and the field keeps its text
};

std::unique_ptr<QMimeData> textData(const QString& text) {
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    return data;
}

const std::vector<Payload>& payloads() {
    static const std::vector<Payload> all{
        {"no format at all", [] { return std::make_unique<QMimeData>(); }, {}},
        {"a picture",
         [] {
             auto data = std::make_unique<QMimeData>();
             data->setImageData(QImage(8, 8, QImage::Format_RGB32));
             return data;
         },
         {}},
        {"other data",
         [] {
             auto data = std::make_unique<QMimeData>();
             data->setData(QStringLiteral("application/octet-stream"), QByteArray(64, '\0'));
             return data;
         },
         {}},
        {"a number", [] { return textData(QStringLiteral("17")); }, QStringLiteral("17")},
        {"lines", [] { return textData(QStringLiteral("3\n4\n")); }, QStringLiteral("3\r\n4\r\n")},
        {"5000 characters", [] { return textData(QString(5000, u'9')); }, QString(5000, u'9')},
        {"other scripts", [] { return textData(QStringLiteral("٣ 五 ζ 🎱")); },
         QStringLiteral("٣ 五 ζ 🎱")},
    };
    return all;
}

// Every box a user can type into, as the settings panel shows them.
std::vector<Id> editableBoxes() {
    std::vector<Id> boxes;
    for (int i = 0; i < id::DrawBoxes.size; ++i) boxes.push_back(id::DrawBoxes.at(i));
    for (int i = 0; i < id::QuotaFields.size; ++i) boxes.push_back(id::QuotaFields.at(i));
    boxes.push_back(id::StakePerGame);
    boxes.push_back(id::DrawWinnings);
    return boxes;
}

class PasteAndDrop : public MainWindowFixture {
  protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        click(QStringLiteral("Command58"));  // "Einstellungen" shows the stake and the quotas
    }

    // Opens the box's editor with its text selected, so whatever comes in replaces it.
    QPlainTextEdit* openEmptied(Id box) {
        auto* shown = child<ui::TextBox>(ui::nameOf(box));
        QTest::mouseClick(shown, Qt::LeftButton);
        auto* editor = qobject_cast<QPlainTextEdit*>(shown->editor());
        editor->selectAll();
        return editor;
    }
};

// A drag over the editor that ends in a drop, as a drag from another program brings it.
void dropOnto(QPlainTextEdit* editor, const QMimeData& data) {
    QWidget* target = editor->viewport();
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
}

using Into = std::function<void(QPlainTextEdit*, const Payload&)>;

TEST_F(PasteAndDrop, EveryFieldTakesWhatTypingWouldGiveAndNothingFromDataWithoutText) {
    const std::vector<std::pair<const char*, Into>> ways{
        {"Ctrl+V",
         [](QPlainTextEdit* editor, const Payload& payload) {
             QGuiApplication::clipboard()->setMimeData(payload.make().release());
             QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
         }},
        {"Shift+Insert",
         [](QPlainTextEdit* editor, const Payload& payload) {
             QGuiApplication::clipboard()->setMimeData(payload.make().release());
             QTest::keyClick(editor, Qt::Key_Insert, Qt::ShiftModifier);
         }},
        // A drop lands where it is let go, not over the selection: onto an emptied field.
        {"a drop",
         [](QPlainTextEdit* editor, const Payload& payload) {
             editor->clear();
             dropOnto(editor, *payload.make());
         }},
    };
    for (const Id box : editableBoxes()) {
        for (const auto& [way, bringIn] : ways) {
            for (const Payload& payload : payloads()) {
                QPlainTextEdit* editor = openEmptied(box);
                const std::string before = std::string_view(way) == "a drop" ? "" : game.text(box);
                bringIn(editor, payload);
                const std::string expected =
                    payload.typed.isNull() ? before : payload.typed.toStdString();
                EXPECT_EQ(game.text(box), expected)
                    << ui::nameOf(box).toStdString() << ", " << way << ", " << payload.what;
            }
        }
    }
    EXPECT_TRUE(host.messages.empty());  // as with typing, the rules speak at the next draw
}

}  // namespace
}  // namespace ks::testing
