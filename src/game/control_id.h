#pragma once

#include <array>
#include <cstdint>
#include <optional>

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

// A single control as a range of one.
constexpr IdRange only(Id control) {
    return {control.value, 1};
}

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
inline constexpr IdRange GuidePages = after(Checks, kGuidePages);     // Picture1..6 of the manual
inline constexpr IdRange Notices = after(GuidePages, kPrizeClasses);  // Form2..Form7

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
constexpr Id guidePage(int page) {  // page = 1..6
    return GuidePages.at(page - 1);
}
constexpr Id notice(int cls) {  // prize class 0..5
    return Notices.at(cls);
}

// The single controls and windows, after the arrays.
inline constexpr std::uint16_t kSingles = Notices.end();
constexpr Id single(int offset) {
    return {static_cast<std::uint16_t>(kSingles + offset)};
}
// Each with the name of its control beside it. Main window displays and fields:
inline constexpr Id Weeks = single(0);          // Label22
inline constexpr Id Years = single(1);          // Label33
inline constexpr Id StakePerDraw = single(2);   // Label23
inline constexpr Id DrawWinnings = single(3);   // Text8, winnings of this draw
inline constexpr Id ProfitOrLoss = single(4);   // Text22
inline constexpr Id TotalStake = single(5);     // Text24
inline constexpr Id TotalWinnings = single(6);  // Text25
inline constexpr Id StakePerGame = single(7);   // Text26
// Main window buttons:
inline constexpr Id StartButton = single(8);        // Command50, "Start"
inline constexpr Id ClearAll = single(9);           // Command51, "Alle Zahlen löschen"
inline constexpr Id ResetBalance = single(10);      // Command52, "Bilanz löschen"
inline constexpr Id StopButton = single(11);        // Command53, "Stop"
inline constexpr Id QuitButton = single(12);        // Command54, "Beenden"
inline constexpr Id DrawButton = single(13);        // Command55, "Ziehen"
inline constexpr Id ClearLast = single(14);         // Command56, "Letzte Zahl löschen"
inline constexpr Id GuideButton = single(15);       // Command57, "Anleitung"
inline constexpr Id SettingsButton = single(16);    // Command58, "Einstellungen"
inline constexpr Id CloseSettings = single(17);     // Command59, "Alles klar" of the settings
inline constexpr Id StatisticsButton = single(18);  // Command60, "Ziehungsstatistik"
inline constexpr Id CloseStatistics = single(19);   // Command61, "Alles klar" of the statistics
inline constexpr Id ResetStatistics = single(20);   // Command62, "Statistik löschen"
// Mode options, panels and timers:
inline constexpr Id ManualOption = single(21);     // Option1, "Manuell"
inline constexpr Id AutoOption = single(22);       // Option2, "Auto"
inline constexpr Id SettingsPanel = single(23);    // Frame1
inline constexpr Id TicketPanel = single(24);      // Frame2
inline constexpr Id StatisticsPanel = single(25);  // Frame3
inline constexpr Id RunTimer = single(26);         // Timer1, the automatic run: enabled = running
inline constexpr Id StartupTimer = single(27);     // Timer2
// Windows and the manual's own controls:
inline constexpr Id MainWindow = single(28);        // Kugelsturm
inline constexpr Id GuideWindow = single(29);       // Form1
inline constexpr Id SplashWindow = single(30);      // Form8
inline constexpr Id QuitWindow = single(31);        // Form9, the quit question
inline constexpr Id GuidePrevious = single(32);     // Command2 of the manual
inline constexpr Id GuideNext = single(33);         // Command3 of the manual
inline constexpr Id EvaluationWindow = single(34);  // "Auswertung"
inline constexpr std::uint16_t kCount = kSingles + 35;

// The buttons that lie over the open statistics panel, which covers every other control of the
// main window.
inline constexpr std::array<Id, 3> OverStatistics{StatisticsButton, CloseStatistics,
                                                  ResetStatistics};

}  // namespace id

}  // namespace ks
