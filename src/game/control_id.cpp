/*
 * Maps a control id to the object name its widget carries. Array elements get an indexed name such
 * as "txtlotto(5)" or a numbered one such as "Command7". Single controls take their names from a
 * table in id order, and ids outside every range give an empty string.
 */
#include "game/control_id.h"

#include <array>

namespace ks {

namespace {

std::string indexed(const char* name, int index) {
    return std::string(name) + "(" + std::to_string(index) + ")";
}

std::string numbered(const char* name, int number) {
    return name + std::to_string(number);
}

// Statistics boxes of the numbers 1 to 49.
constexpr std::array<int, kNumbers> kStatBoxNumbers{
    9,  10, 11, 12, 13, 14, 21, 23, 27, 28, 29, 30, 31, 32, 33, 34, 35,
    36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52,
    53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67};

// Rows 1..6 and 8..11 keep their row number as the index, row 7 uses index 0, and row 12 is the
// single line "Line15". Row 9, for example, gives "Line16(9)".
std::string rowLineName(int row) {
    if (row <= 6) return indexed("Line16", row);
    if (row == 7) return indexed("Line16", 0);
    if (row <= 11) return indexed("Line16", row);
    return "Line15";
}

// The entries must stay in the order of the id::single offsets, because a name is found by its
// id's offset from kSingles. There are 35 of them, which is kCount - kSingles.
constexpr std::array<const char*, id::kCount - id::kSingles> kSingleNames{
    "Label22",    "Label33",   "Label23",   "Text8",     "Text22",    "Text24",    "Text25",
    "Text26",     "Command50", "Command51", "Command52", "Command53", "Command54", "Command55",
    "Command56",  "Command57", "Command58", "Command59", "Command60", "Command61", "Command62",
    "Option1",    "Option2",   "Frame1",    "Frame2",    "Frame3",    "Timer1",    "Timer2",
    "Kugelsturm", "Form1",     "Form8",     "Form9",     "Command2",  "Command3",  "Auswertung"};

}  // namespace

std::string objectName(Id control) {
    if (const auto k = id::Cells.indexOf(control)) return indexed("txtlotto", *k);
    if (const auto i = id::Keys.indexOf(control)) return numbered("Command", *i + 1);
    if (const auto i = id::DrawBoxes.indexOf(control)) return numbered("Text", *i + 1);
    if (const auto i = id::RowLabels.indexOf(control)) return indexed("Label43", *i);
    if (const auto i = id::RowLines.indexOf(control)) return rowLineName(*i + 1);
    // Class labels start at Label24 and quota fields at Text15, so class 2 is Label26 and Text17.
    if (const auto cls = id::ClassLabels.indexOf(control)) return numbered("Label", 24 + *cls);
    if (const auto i = id::StatBoxes.indexOf(control))
        return numbered("Text", kStatBoxNumbers[static_cast<std::size_t>(*i)]);
    if (const auto cls = id::QuotaFields.indexOf(control)) return numbered("Text", 15 + *cls);
    if (const auto i = id::Checks.indexOf(control)) return numbered("Check", *i + 1);
    if (const auto i = id::ManualPages.indexOf(control)) return numbered("Picture", *i + 1);
    // The notice of class 0 is Form2, and that of class 5 is Form7.
    if (const auto cls = id::Notices.indexOf(control)) return numbered("Form", *cls + 2);
    // Bounds the offset to the 35 table entries, so an id at or past kCount gets an empty name.
    if (control.value >= id::kSingles && control.value < id::kCount)
        return kSingleNames[static_cast<std::size_t>(control.value - id::kSingles)];
    return {};
}

}  // namespace ks
