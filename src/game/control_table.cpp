/*
 * Describes every control of the game in one compile-time table. Each Row covers one control or a
 * contiguous run of an array's ids, and gives the objectName, the spoken name, whether the control
 * is editable and its starting state. A text that differs per element is built by a function from
 * the control's id; every other text is fixed. A static_assert checks that the rows follow the ids
 * in order, without gap or overlap. kRowOf then maps each id to its row once, so each public
 * lookup is one indexed access into the table.
 */
#include "game/control_table.h"

#include <array>
#include <string_view>

#include "engine/ledger.h"
#include "engine/prize_class_words.h"
#include "ticket/ticket.h"

namespace ks {

namespace {

// A text of the table: the same for every element, or made from the control's id.
struct Words {
    // Used only when madeFrom is null; a Words left at its default gives an empty text.
    std::string_view fixed;
    // A plain function pointer, so a lambda stored here must capture nothing; that keeps each
    // Words, and so the whole table, constexpr.
    std::string (*madeFrom)(Id control) = nullptr;

    std::string textOf(Id control) const {
        // madeFrom wins when both are set. It receives the control itself, not its element, and
        // finds the element on its own.
        return madeFrom ? madeFrom(control) : std::string(fixed);
    }
};

// The control as the game starts; its text as Words, the rest as in ControlState.
struct Start {
    // Aggregate initialisation fills these members in this order. So a braced start such as
    // {kBlank, ColorRole::WindowFrame} sets only the text and fore, and {{}, WindowText,
    // WindowBackground, false} gives an empty text and a disabled control.
    Words text;
    ColorRole fore = ColorRole::WindowText;
    ColorRole back = ColorRole::WindowBackground;
    bool enabled = true;
    bool visible = true;
    bool checked = false;
};

// One control, or a run of an array of controls that are alike.
struct Row {
    IdRange ids;
    Words name;         // the objectName
    Words spoken = {};  // the accessible name, empty for none of its own
    bool editable = false;
    Start start = {};
};

// Precondition: 0 <= from < to within the array. For example from = 1, to = kCells gives first =
// the id of element 1 and size kCells - 1, that is every cell but the first.
constexpr IdRange part(IdRange array, int from, int to) {  // elements from .. to - 1
    return {array.at(from).value, static_cast<std::uint16_t>(to - from)};
}

std::string indexed(std::string_view name, int index) {
    return std::string(name) + "(" + std::to_string(index) + ")";
}
std::string numbered(std::string_view name, int number) {
    return std::string(name) + std::to_string(number);
}
// The control must lie in array. Each lambda of the table passes the array its own row was cut
// from, so indexOf finds it.
int elementOf(IdRange array, Id control) {
    return *array.indexOf(control);
}

// Statistics boxes of the numbers 1 to 49.
constexpr std::array<int, kNumbers> kStatBoxNumbers{
    9,  10, 11, 12, 13, 14, 21, 23, 27, 28, 29, 30, 31, 32, 33, 34, 35,
    36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52,
    53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67};

// Element 0 gives Line16(1) and element 5 gives Line16(6). Element 6 (row 7) takes index 0
// instead, and the last row takes Line15 without an index.
std::string rowLineName(Id c) {
    const int row = elementOf(id::RowLines, c) + 1;
    if (row == 7) return indexed("Line16", 0);
    if (row == kRows) return "Line15";
    return indexed("Line16", row);
}

// The element alone picks the words, so element 0 of the quota fields, of the checks and of the
// notices all speak of the same class.
const PrizeClassWords& classWords(IdRange array, Id c) {
    return wordsOf(elementOf(array, c));
}

// Element k of the cells gives txtlotto(k); the id of element 5, for example, gives txtlotto(5).
constexpr Words kCellName{{}, [](Id c) { return indexed("txtlotto", elementOf(id::Cells, c)); }};
constexpr Words kCellSpoken{{}, [](Id c) {
                                // The row number comes from ticket::rowOf and the field from the
                                // place within a row, so k = kRowLength + 1 gives Feld 2.
                                const int k = elementOf(id::Cells, c);
                                return "Reihe " + std::to_string(ticket::rowOf(k)) + ", Feld " +
                                       std::to_string(k % kRowLength + 1);
                            }};
// Texts shared by many rows. The trailing "\r\n" of kZeroLine is part of the starting text, so a
// later write of a plain "0" differs from it and counts as a change.
constexpr Words kBlank{" "};
constexpr Words kZero{"0"};
constexpr Words kZeroLine{"0\r\n"};

// Rows must stand in the order of the ids. coversEveryId rejects a table where a row is missing,
// empty, out of order or overlapping its neighbour, so a new control needs its row here at its
// id's place.
constexpr std::array kTable{
    // The ticket: txtlotto(0..71), the first cell marked as the next to fill.
    Row{part(id::Cells, 0, 1), kCellName, kCellSpoken, false, {kBlank, ColorRole::WindowFrame}},
    Row{part(id::Cells, 1, kCells), kCellName, kCellSpoken, false, {kBlank}},
    // Command1..Command49
    Row{id::Keys,
        {{}, [](Id c) { return numbered("Command", elementOf(id::Keys, c) + 1); }},
        {{}, [](Id c) { return "Zahl " + std::to_string(elementOf(id::Keys, c) + 1); }}},
    // Text1..Text7; named by the titles of their frames.
    Row{id::DrawBoxes,
        {{}, [](Id c) { return numbered("Text", elementOf(id::DrawBoxes, c) + 1); }},
        {},
        true,
        {{"$\r\n"}}},
    // Label43(0..11), the label of tip row 12 - index.
    Row{id::RowLabels,
        {{}, [](Id c) { return indexed("Label43", elementOf(id::RowLabels, c)); }},
        {{}, [](Id c) { return "Reihe " + std::to_string(kRows - elementOf(id::RowLabels, c)); }},
        false,
        {{{}, [](Id c) { return std::to_string(kRows - elementOf(id::RowLabels, c)); }},
         ColorRole::WindowFrame,
         ColorRole::Desktop}},
    // The lines under tip rows 1..12; the last closes the ticket.
    Row{part(id::RowLines, 0, kRows - 1),
        {{}, rowLineName},
        {},
        false,
        {{}, ColorRole::WindowFrame}},
    Row{part(id::RowLines, kRows - 1, kRows), {{}, rowLineName}},
    // Label24..Label29
    Row{id::ClassLabels,
        {{}, [](Id c) { return numbered("Label", 24 + elementOf(id::ClassLabels, c)); }},
        {},
        false,
        {kZero}},
    // The statistics boxes of the numbers 1..49.
    Row{id::StatBoxes,
        {{},
         [](Id c) {
             // The statistics boxes are not named in element order: element i takes Text plus
             // kStatBoxNumbers[i], so element 0 becomes Text9 and element 48 becomes Text67.
             const auto i = static_cast<std::size_t>(elementOf(id::StatBoxes, c));
             return numbered("Text", kStatBoxNumbers[i]);
         }},
        {{},
         [](Id c) {
             return "Häufigkeit der Zahl " + std::to_string(elementOf(id::StatBoxes, c) + 1);
         }},
        true,
        {kZeroLine}},
    // Text15..Text20
    Row{id::QuotaFields,
        {{}, [](Id c) { return numbered("Text", 15 + elementOf(id::QuotaFields, c)); }},
        {{},
         [](Id c) {
             // The class words of the field's element complete the sentence after "bei".
             return "Gewinn bei " + std::string(classWords(id::QuotaFields, c).afterBei) + " in DM";
         }},
        true,
        {{{},
          [](Id c) {
              const auto cls = static_cast<std::size_t>(elementOf(id::QuotaFields, c));
              return std::string(ledger::kDefaultQuotas[cls]);
          }}}},
    // Check1..Check6
    Row{id::Checks,
        {{}, [](Id c) { return numbered("Check", elementOf(id::Checks, c) + 1); }},
        {{},
         [](Id c) { return "Stop bei " + std::string(classWords(id::Checks, c).spokenAfterBei); }},
        false,
        {{}, ColorRole::WindowText, ColorRole::WindowBackground, false}},
    // Picture1..6 of the manual; it opens on page 1.
    Row{part(id::GuidePages, 0, 1), {"Picture1"}, {"Seite 1"}},
    Row{part(id::GuidePages, 1, kGuidePages),
        {{}, [](Id c) { return numbered("Picture", elementOf(id::GuidePages, c) + 1); }},
        {{}, [](Id c) { return "Seite " + std::to_string(elementOf(id::GuidePages, c) + 1); }},
        false,
        {{}, ColorRole::WindowText, ColorRole::WindowBackground, true, false}},
    // Form2..Form7
    Row{id::Notices,
        {{}, [](Id c) { return numbered("Form", elementOf(id::Notices, c) + 2); }},
        {{}, [](Id c) { return "Gewinn: " + std::string(classWords(id::Notices, c).spoken); }},
        false,
        {{}, ColorRole::WindowText, ColorRole::WindowBackground, true, false}},
    // The main window's displays and fields.
    Row{id::only(id::Weeks), {"Label22"}, {}, false, {kZero}},
    Row{id::only(id::Years), {"Label33"}, {}, false, {kZero}},
    Row{id::only(id::StakePerDraw), {"Label23"}, {}, false, {kZero}},
    Row{id::only(id::DrawWinnings),
        {"Text8"},
        {"Gewinn in dieser Ziehung in DM"},
        true,
        {kZeroLine}},
    Row{id::only(id::ProfitOrLoss),
        {"Text22"},
        {"Gewinn oder Verlust in DM"},
        false,
        {kZeroLine, ColorRole::NoLoss}},
    Row{id::only(id::TotalStake), {"Text24"}, {"Gesamteinsatz in DM"}, false, {kZeroLine}},
    Row{id::only(id::TotalWinnings), {"Text25"}, {"Gesamtgewinn in DM"}, false, {kZeroLine}},
    Row{id::only(id::StakePerGame),
        {"Text26"},
        {"Einsatz pro Spiel in DM"},
        true,
        {{ledger::kDefaultStake}}},
    // The main window's buttons, named by their captions.
    Row{id::only(id::StartButton),
        {"Command50"},
        {},
        false,
        {{}, ColorRole::WindowText, ColorRole::WindowBackground, false}},
    Row{id::only(id::ClearAll), {"Command51"}},
    Row{id::only(id::ResetBalance), {"Command52"}},
    Row{id::only(id::StopButton),
        {"Command53"},
        {},
        false,
        {{}, ColorRole::WindowText, ColorRole::WindowBackground, false}},
    Row{id::only(id::QuitButton), {"Command54"}},
    Row{id::only(id::DrawButton), {"Command55"}},
    Row{id::only(id::ClearLast), {"Command56"}},
    Row{id::only(id::GuideButton), {"Command57"}},
    Row{id::only(id::SettingsButton), {"Command58"}},
    Row{id::only(id::CloseSettings),
        {"Command59"},
        {},
        false,
        {{}, ColorRole::WindowText, ColorRole::WindowBackground, true, false}},
    Row{id::only(id::StatisticsButton), {"Command60"}},
    Row{id::only(id::CloseStatistics),
        {"Command61"},
        {},
        false,
        {{}, ColorRole::WindowText, ColorRole::WindowBackground, true, false}},
    Row{id::only(id::ResetStatistics), {"Command62"}},
    // Mode options, panels and timers; a timer is enabled while it runs.
    Row{id::only(id::ManualOption),
        {"Option1"},
        {"Modus Manuell"},
        false,
        {{}, ColorRole::WindowText, ColorRole::WindowBackground, true, true, true}},
    Row{id::only(id::AutoOption), {"Option2"}, {"Modus Auto"}},
    Row{id::only(id::SettingsPanel),
        {"Frame1"},
        {},
        false,
        {{}, ColorRole::WindowText, ColorRole::WindowBackground, true, false}},
    Row{id::only(id::TicketPanel), {"Frame2"}, {"Spielschein"}},
    Row{id::only(id::StatisticsPanel),
        {"Frame3"},
        {},
        false,
        {{}, ColorRole::WindowText, ColorRole::WindowBackground, true, false}},
    Row{id::only(id::RunTimer),
        {"Timer1"},
        {},
        false,
        {{}, ColorRole::WindowText, ColorRole::WindowBackground, false}},
    Row{id::only(id::StartupTimer), {"Timer2"}},  // the window's load step starts it
    // The windows, all hidden at first, and the manual's own buttons.
    Row{id::only(id::MainWindow),
        {"Kugelsturm"},
        {"Kugelsturm"},
        false,
        {{}, ColorRole::WindowText, ColorRole::WindowBackground, true, false}},
    Row{id::only(id::GuideWindow),
        {"Form1"},
        {"Anleitung"},
        false,
        {{}, ColorRole::WindowText, ColorRole::WindowBackground, true, false}},
    Row{id::only(id::SplashWindow),
        {"Form8"},
        {"Kugelsturm"},
        false,
        {{}, ColorRole::WindowText, ColorRole::WindowBackground, true, false}},
    Row{id::only(id::QuitWindow),
        {"Form9"},
        {"Programm beenden"},
        false,
        {{}, ColorRole::WindowText, ColorRole::WindowBackground, true, false}},
    Row{id::only(id::GuidePrevious),
        {"Command2"},
        {"Vorherige Seite"},
        false,
        {{}, ColorRole::WindowText, ColorRole::WindowBackground, false}},
    Row{id::only(id::GuideNext), {"Command3"}, {"Nächste Seite"}},
    Row{id::only(id::EvaluationWindow),
        {"Auswertung"},
        {"Auswertung"},
        false,
        {{}, ColorRole::WindowText, ColorRole::WindowBackground, true, false}},
};

// The rows follow each other without gap or overlap and end with the last id: every control has
// exactly one row.
constexpr bool coversEveryId() {
    // Walks the rows in table order and expects each one to start where the previous one ended.
    // The first two rows cover cell 0 and cells 1..kCells-1, so next goes from 0 to 1 to kCells.
    std::uint16_t next = 0;
    for (const Row& row : kTable) {
        if (row.ids.first != next || row.ids.size == 0) return false;
        next = row.ids.end();
    }
    // Ending exactly at id::kCount means no id beyond the last row is left without a row.
    return next == id::kCount;
}
static_assert(coversEveryId(), "every control needs its row, in the order of the ids");

// The row of every id.
constexpr auto kRowOf = [] {
    // Each entry stores a row index in one byte, which holds while the table has at most 256 rows.
    std::array<std::uint8_t, id::kCount> rowOf{};
    for (std::size_t r = 0; r < kTable.size(); ++r)
        for (std::uint16_t v = kTable[r].ids.first; v < kTable[r].ids.end(); ++v)
            rowOf[v] = static_cast<std::uint8_t>(r);
    return rowOf;
}();

const Row& rowOf(Id control) {
    // at() throws std::out_of_range for a value at or past id::kCount rather than reading past the
    // array.
    return kTable[kRowOf.at(control.value)];
}

}  // namespace

std::string objectName(Id control) {
    // Every lookup goes through rowOf, and a made text is built anew on each call; nothing is
    // cached.
    return rowOf(control).name.textOf(control);
}

std::string accessibleName(Id control) {
    return rowOf(control).spoken.textOf(control);
}

bool isEditable(Id control) {
    return rowOf(control).editable;
}

// Resolves the starting text for this very control, so each row label shows kRows minus its
// element and each quota field its own default quota. The other members are copied unchanged from
// the row.
ControlState initialState(Id control) {
    const Start& start = rowOf(control).start;
    return {start.text.textOf(control),
            start.fore,
            start.back,
            start.enabled,
            start.visible,
            start.checked};
}

}  // namespace ks
