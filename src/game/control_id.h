#pragma once

#include <cstdint>
#include <string>

namespace ks {

// Names every control and window whose state the game keeps. Arrays of controls are ranges of
// ids; objectName() gives the name the widget carries.
struct Id {
    std::uint16_t value;
    constexpr bool operator==(const Id&) const = default;
};

namespace id {

// Ranges, in this order.
inline constexpr std::uint16_t kCells = 0;                      // txtlotto(0..71)
inline constexpr std::uint16_t kKeys = kCells + 72;             // Command1..Command49
inline constexpr std::uint16_t kDrawBoxes = kKeys + 49;         // Text1..Text7
inline constexpr std::uint16_t kRowLabels = kDrawBoxes + 7;     // Label43(0..11)
inline constexpr std::uint16_t kRowLines = kRowLabels + 12;     // row lines of tip rows 1..12
inline constexpr std::uint16_t kClassLabels = kRowLines + 12;   // Label24..Label29
inline constexpr std::uint16_t kStatBoxes = kClassLabels + 6;   // statistics boxes of 1..49
inline constexpr std::uint16_t kQuotaFields = kStatBoxes + 49;  // Text15..Text20
inline constexpr std::uint16_t kChecks = kQuotaFields + 6;      // Check1..Check6
inline constexpr std::uint16_t kManualPages = kChecks + 6;      // Picture1..6 of the manual
inline constexpr std::uint16_t kNotices = kManualPages + 6;     // Form2..Form7
inline constexpr std::uint16_t kSingles = kNotices + 6;

constexpr Id cell(int k) {
    return {static_cast<std::uint16_t>(kCells + k)};
}
constexpr Id key(int n) {
    return {static_cast<std::uint16_t>(kKeys + n - 1)};
}
constexpr Id drawBox(int k) {
    return {static_cast<std::uint16_t>(kDrawBoxes + k - 1)};
}
constexpr Id rowLabel(int index) {
    return {static_cast<std::uint16_t>(kRowLabels + index)};
}
constexpr Id rowLine(int row) {
    return {static_cast<std::uint16_t>(kRowLines + row - 1)};
}
constexpr Id classLabel(int cls) {
    return {static_cast<std::uint16_t>(kClassLabels + cls)};
}
constexpr Id statBox(int n) {
    return {static_cast<std::uint16_t>(kStatBoxes + n - 1)};
}
constexpr Id quotaField(int cls) {
    return {static_cast<std::uint16_t>(kQuotaFields + cls)};
}
constexpr Id check(int i) {
    return {static_cast<std::uint16_t>(kChecks + i - 1)};
}
constexpr Id manualPage(int page) {
    return {static_cast<std::uint16_t>(kManualPages + page - 1)};
}
constexpr Id notice(int cls) {
    return {static_cast<std::uint16_t>(kNotices + cls)};
}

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
