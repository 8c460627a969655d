#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/sizes.h"

namespace ks {

// Names every control and window whose state the game keeps. Arrays of controls are ranges of
// ids; objectName() gives the name the widget carries.
struct Id {
    std::uint16_t value;
    constexpr bool operator==(const Id&) const = default;
};

// The ids of an array of controls: `size` consecutive ids from `first`, element i at first + i.
struct IdRange {
    std::uint16_t first;
    std::uint16_t size;

    constexpr Id at(int index) const { return {static_cast<std::uint16_t>(first + index)}; }
    // The element that the control is in this array, if it is one.
    constexpr std::optional<int> indexOf(Id control) const {
        if (control.value < first || control.value >= end()) return std::nullopt;
        return control.value - first;
    }
    constexpr std::uint16_t end() const { return static_cast<std::uint16_t>(first + size); }
};

namespace id {

constexpr IdRange after(IdRange previous, int size) {
    return {previous.end(), static_cast<std::uint16_t>(size)};
}

// The arrays of controls, one after the other.
inline constexpr IdRange Cells{0, kCells};                     // txtlotto(0..71)
inline constexpr IdRange Keys = after(Cells, kNumbers);        // Command1..Command49
inline constexpr IdRange DrawBoxes = after(Keys, kDrawBoxes);  // Text1..Text7
inline constexpr IdRange RowLabels = after(DrawBoxes, kRows);  // Label43(0..11)
inline constexpr IdRange RowLines = after(RowLabels, kRows);   // lines under tip rows 1..12
inline constexpr IdRange ClassLabels = after(RowLines, kPrizeClasses);  // Label24..Label29
inline constexpr IdRange StatBoxes = after(ClassLabels, kNumbers);      // statistics boxes of 1..49
inline constexpr IdRange QuotaFields = after(StatBoxes, kPrizeClasses);  // Text15..Text20
inline constexpr IdRange Checks = after(QuotaFields, kPrizeClasses);     // Check1..Check6
inline constexpr IdRange ManualPages = after(Checks, kManualPages);    // Picture1..6 of the manual
inline constexpr IdRange Notices = after(ManualPages, kPrizeClasses);  // Form2..Form7

// The elements by the numbers the game counts them in.
constexpr Id cell(int k) {  // k = 0..71
    return Cells.at(k);
}
constexpr Id key(int n) {  // n = 1..49
    return Keys.at(n - 1);
}
constexpr Id drawBox(int box) {  // box = 1..7, 7 the Zusatzzahl
    return DrawBoxes.at(box - 1);
}
constexpr Id rowLabel(int index) {  // index = 0..11, the label of tip row 12 - index
    return RowLabels.at(index);
}
constexpr Id rowLine(int row) {  // row = 1..12
    return RowLines.at(row - 1);
}
constexpr Id classLabel(int cls) {  // prize class 0..5
    return ClassLabels.at(cls);
}
constexpr Id statBox(int n) {  // n = 1..49
    return StatBoxes.at(n - 1);
}
constexpr Id quotaField(int cls) {  // prize class 0..5
    return QuotaFields.at(cls);
}
constexpr Id check(int box) {  // box = 1..6, for prize class box - 1
    return Checks.at(box - 1);
}
constexpr Id manualPage(int page) {  // page = 1..6
    return ManualPages.at(page - 1);
}
constexpr Id notice(int cls) {  // prize class 0..5
    return Notices.at(cls);
}

// The single controls and windows, after the arrays.
inline constexpr std::uint16_t kSingles = Notices.end();
constexpr Id single(int offset) {
    return {static_cast<std::uint16_t>(kSingles + offset)};
}
// Main window displays and fields.
inline constexpr Id Label22 = single(0);  // weeks
inline constexpr Id Label33 = single(1);  // years
inline constexpr Id Label23 = single(2);  // stake per draw
inline constexpr Id Text8 = single(3);    // winnings of this draw
inline constexpr Id Text22 = single(4);   // profit or loss
inline constexpr Id Text24 = single(5);   // total stake
inline constexpr Id Text25 = single(6);   // total winnings
inline constexpr Id Text26 = single(7);   // stake per game
// Main window buttons.
inline constexpr Id Command50 = single(8);   // Start
inline constexpr Id Command51 = single(9);   // Alle Zahlen löschen
inline constexpr Id Command52 = single(10);  // Bilanz löschen
inline constexpr Id Command53 = single(11);  // Stop
inline constexpr Id Command54 = single(12);  // Beenden
inline constexpr Id Command55 = single(13);  // Ziehen
inline constexpr Id Command56 = single(14);  // Letzte Zahl löschen
inline constexpr Id Command57 = single(15);  // Anleitung
inline constexpr Id Command58 = single(16);  // Einstellungen
inline constexpr Id Command59 = single(17);  // Alles klar (settings)
inline constexpr Id Command60 = single(18);  // Ziehungsstatistik
inline constexpr Id Command61 = single(19);  // Alles klar (statistics)
inline constexpr Id Command62 = single(20);  // Statistik löschen
inline constexpr Id Option1 = single(21);    // Manuell
inline constexpr Id Option2 = single(22);    // Auto
inline constexpr Id Frame1 = single(23);     // settings panel
inline constexpr Id Frame2 = single(24);     // ticket panel
inline constexpr Id Frame3 = single(25);     // statistics panel
inline constexpr Id Timer1 = single(26);     // automatic run; "enabled" means running
inline constexpr Id Timer2 = single(27);     // start-up
// Windows and the manual's own controls.
inline constexpr Id MainWindow = single(28);      // Kugelsturm
inline constexpr Id Form1 = single(29);           // manual
inline constexpr Id Form8 = single(30);           // splash
inline constexpr Id Form9 = single(31);           // quit question
inline constexpr Id ManualPrevious = single(32);  // Command2 of the manual
inline constexpr Id ManualNext = single(33);      // Command3 of the manual
inline constexpr std::uint16_t kCount = kSingles + 34;

}  // namespace id

// The objectName of the widget, within its window (txtlotto(5), Command7, Label43(11), Form3 ...).
std::string objectName(Id control);

}  // namespace ks
