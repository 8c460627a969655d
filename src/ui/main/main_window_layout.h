/*
 * Tables for every control placed directly on the main window, in twips from its top-left corner,
 * with fonts and colours as plain data. MainWindow reads them in order: the region lines, the draw
 * frames with a text box in each, the keypad grid, the buttons, the mode labels, the options and
 * checks, and then the balance labels, values and amounts, all on the layer the statistics panel
 * covers. Captions are later found by object name, so the names in kBalanceLabels,
 * kBalanceCaptions and kUnitLabels must agree.
 */
#pragma once

#include "engine/prize_class_words.h"
#include "ui/main/place.h"

// Where everything lies directly on the main window, and how it looks (twips, from the window's
// top-left corner).
namespace ks::ui::layout::main_window {

// The design's whole window in twips; the outer region lines stop inside it, at 11760 and 8760.
inline constexpr int kDesignWidth = 12060;
inline constexpr int kDesignHeight = 8775;

// The frames around the regions of the window.
inline constexpr Line kRegionLines[] = {
    {240, 1440, 3720, 1440, 3, ColorRole::WindowText},
    {8880, 1440, 11760, 1440, 3, ColorRole::WindowText},
    {240, 8760, 11760, 8760, 3, ColorRole::WindowText},
    {240, 1440, 240, 8760, 3, ColorRole::WindowText},
    {3720, 1440, 3720, 8760, 3, ColorRole::WindowText},
    {8880, 1440, 8880, 8760, 3, ColorRole::WindowText},
    {11760, 1440, 11760, 8760, 3, ColorRole::WindowText},
    {9480, 2040, 11160, 2040, 3, ColorRole::WindowText},  // under the balance title
    // The box of the mode area.
    {240, 6840, 3720, 6840, 2, ColorRole::WindowText},
    {240, 7920, 3720, 7920, 2, ColorRole::WindowText},
    {1440, 6840, 1440, 7920, 2, ColorRole::WindowText},
    // Between the groups of the balance area.
    {9480, 2520, 11160, 2520, 2, ColorRole::WindowText},
    {9480, 3360, 11160, 3360, 2, ColorRole::WindowText},
    {9480, 5640, 11160, 5640, 2, ColorRole::WindowText},
};

// The row of draw boxes: each box in a titled frame of its colour.
struct DrawFrame {
    // Object name given to the TitledFrame.
    const char* name;
    // UTF-8, read with fromUtf8; it also becomes the accessible name of the box and of its editor.
    const char* title;
    // Only the left edge differs between frames; top, width and height are shared below.
    int left;
    ColorRole colour;
};
// addDrawBoxes reads exactly seven entries, and entry k becomes id::drawBox(k + 1), so this order
// numbers the boxes; the first six step by 1560 twips.
inline constexpr DrawFrame kDrawFrames[] = {
    {"Frame12", "Erste Zahl", 240, ColorRole::MainNumberFrame},
    {"Frame13", "Zweite Zahl", 1800, ColorRole::MainNumberFrame},
    {"Frame14", "Dritte Zahl", 3360, ColorRole::MainNumberFrame},
    {"Frame15", "Vierte Zahl", 4920, ColorRole::MainNumberFrame},
    {"Frame16", "Fünfte Zahl", 6480, ColorRole::MainNumberFrame},
    {"Frame17", "Sechste Zahl", 8040, ColorRole::MainNumberFrame},
    {"Frame18", "Zusatzzahl", 10560, ColorRole::ZusatzzahlFrame},
};
inline constexpr int kDrawFrameTop = 240;
inline constexpr int kDrawFrameWidth = 1215;
inline constexpr int kDrawFrameHeight = 975;
// Relative to its frame, since the box is the frame's child: 120 + 975 + 120 = 1215, the frame
// width, so the box sits centred across it.
inline constexpr TwipsBox kDrawBoxInFrame{120, 240, 975, 615};
inline constexpr Font kDrawBoxFont{21.75, {}, kDrawFace};

// Keys 1 to 49, seven a row.
inline constexpr Grid kKeypad{360, 1560, 375, 375, 480, 480, 7};
// Key n lies at kKeypad.at(n - 1); key 9 is index 8, so column 1 and row 1, at (360 + 480, 1560 +
// 480) = (840, 2040).
inline constexpr Font kKeyFont{9.75, {.bold = true}};
inline constexpr Font kKeyTwoFont{8.25, {.bold = true}};  // the "2" alone is smaller
inline constexpr ColorRole kKeyFace = ColorRole::ButtonFace;

// Used by the run buttons Start, Ziehen and Stop.
inline constexpr Font kRunFont{13.5, {.bold = true}};
inline constexpr Font kCloseFont{9.75, {.bold = true}};
// Added in this order to the layer under statistics; the Tab order comes from orderTabChain
// instead, and the buttons that stay above the statistics panel are moved onto the window
// afterwards.
inline constexpr Button kButtons[] = {
    {id::GuideButton, "Anleitung", {360, 4920, 1575, 375}, kDefaultFont, ColorRole::ButtonFace},
    {id::SettingsButton,
     "Einstellungen",
     {2040, 4920, 1575, 375},
     kDefaultFont,
     ColorRole::ButtonFace},
    {id::ClearLast,
     "Letzte Zahl löschen",
     {360, 5400, 1575, 375},
     kDefaultFont,
     ColorRole::ButtonFace},
    {id::ClearAll,
     "Alle Zahlen löschen",
     {2040, 5400, 1575, 375},
     kDefaultFont,
     ColorRole::ButtonFace},
    {id::StatisticsButton,
     "Ziehungsstatistik",
     {360, 5880, 1575, 375},
     kDefaultFont,
     ColorRole::ButtonFace},
    {id::ResetStatistics,
     "Statistik löschen",
     {2040, 5880, 1575, 375},
     kDefaultFont,
     ColorRole::ButtonFace},
    {id::ResetBalance,
     "Bilanz löschen",
     {360, 6360, 1575, 375},
     kDefaultFont,
     ColorRole::ButtonFace},
    {id::QuitButton, "Beenden", {2040, 6360, 1575, 375}, kDefaultFont, ColorRole::ButtonFace},
    {id::StartButton, "Start", {360, 8040, 855, 615}, kRunFont, ColorRole::ButtonFace},
    {id::DrawButton, "Ziehen", {1320, 8040, 1335, 615}, kRunFont, ColorRole::ButtonFace},
    {id::StopButton, "Stop", {2760, 8040, 855, 615}, kRunFont, ColorRole::ButtonFace},
    // Closes the statistics panel; lies over it.
    {id::CloseStatistics,
     "Alles klar",
     {4920, 7560, 2175, 495},
     kCloseFont,
     ColorRole::CloseButtonFace},
};

// Mode area: labels and option buttons in the button text colour on the window's background.
inline constexpr Label kModeLabels[] = {
    {"Label32", "Modus:", {360, 6960, 975, 255}, {8.25, {.bold = true}}, Qt::AlignHCenter},
    {"Label48",
     "Stop bei ... Richtigen",
     {1560, 6960, 2055, 255},
     {8.25, {.bold = true}},
     Qt::AlignHCenter},
};
// The two mode options, inside the mode box whose lines run at 6840 and 7920.
inline constexpr Choice kOptions[] = {
    {id::ManualOption, "Manuell", {480, 7200, 855, 195}},
    {id::AutoOption, "Auto", {480, 7560, 855, 195}},
};
// Check n shows wordsOf(n - 1): ids count from 1, prize class words from 0; three per row at 1680,
// 2400 and 3120.
inline constexpr Choice kChecks[] = {
    {id::check(1), wordsOf(0).check, {1680, 7200, 495, 255}},
    {id::check(2), wordsOf(1).check, {2400, 7200, 735, 255}},
    {id::check(3), wordsOf(2).check, {3120, 7200, 495, 255}},
    {id::check(4), wordsOf(3).check, {1680, 7560, 495, 255}},
    {id::check(5), wordsOf(4).check, {2400, 7560, 735, 255}},
    {id::check(6), wordsOf(5).check, {3120, 7560, 495, 255}},
};
// Applies to all six checks through addCheck.
inline constexpr Font kCheckFont{9.75, {.bold = true}};

// Balance area: cyan texts on the window's background.
inline constexpr Font kValueFont{9.75, {.bold = true}};
inline constexpr Font kBesideFont{9.75};
inline constexpr Font kHeadingFont{8.25, {.bold = true}};
inline constexpr Font kUnitFont{13.5};
// Each caption's top equals that of its value in kValueLabels, such as "Jahre" at 2640; the value
// runs from 9120 to 9735, and the caption starts at 9840.
inline constexpr Label kBalanceLabels[] = {
    {"Label40",
     "Bilanz",
     {9000, 1560, 2655, 375},
     {18, {.bold = true, .italic = true}},
     Qt::AlignHCenter},
    {"Label9", "DM Einsatz / Woche", {9840, 2160, 1815, 255}, kBesideFont},
    {"Label31", "Jahre", {9840, 2640, 615, 255}, kBesideFont},
    {"Label1", "Wochen", {9840, 3000, 855, 255}, kBesideFont},
    {"Label2(0)", wordsOf(0).tally, {9840, 3480, 1365, 255}, kBesideFont},
    {"Label3", wordsOf(1).tally, {9840, 3840, 1695, 255}, kBesideFont},
    {"Label4", wordsOf(2).tally, {9840, 4200, 1335, 255}, kBesideFont},
    {"Label5", wordsOf(3).tally, {9840, 4560, 1335, 255}, kBesideFont},
    {"Label6", wordsOf(4).tally, {9840, 4920, 1695, 255}, kBesideFont},
    {"Label7", wordsOf(5).tally, {9840, 5280, 1335, 255}, kBesideFont},
    {"Label30", "Gewinn in dieser Ziehung:", {9120, 5760, 2295, 255}, kHeadingFont},
    {"Label17", "Gesamtgewinn:", {9120, 6480, 1575, 255}, kHeadingFont},
    {"Label16", "Gesamteinsatz:", {9120, 7200, 1575, 255}, kHeadingFont},
    {"Label8", "Gewinn / Verlust:", {9120, 7920, 1575, 255}, kHeadingFont},
    {"Label19", "DM", {11040, 6000, 495, 375}, kUnitFont},
    {"Label34", "DM", {11040, 6720, 495, 375}, kUnitFont},
    {"Label36", "DM", {11040, 7440, 495, 375}, kUnitFont},
    {"Label35", "DM", {11040, 8160, 495, 375}, kUnitFont},
};

// What the captions of the balance area name; the units beside the amounts name nothing.
inline constexpr CaptionOf kBalanceCaptions[] = {
    {"Label9", id::StakePerDraw},     {"Label31", id::Years},         {"Label1", id::Weeks},
    {"Label2(0)", id::classLabel(0)}, {"Label3", id::classLabel(1)},  {"Label4", id::classLabel(2)},
    {"Label5", id::classLabel(3)},    {"Label6", id::classLabel(4)},  {"Label7", id::classLabel(5)},
    {"Label30", id::DrawWinnings},    {"Label17", id::TotalWinnings}, {"Label16", id::TotalStake},
    {"Label8", id::ProfitOrLoss},
};
// The four "DM" labels, found by name in addBalance and kept from naming the amount beside them.
inline constexpr const char* kUnitLabels[] = {"Label19", "Label34", "Label36", "Label35"};

// The values the game writes: small right-aligned labels and larger amount boxes.
struct Value {
    Id id;
    // Left, width and height are shared by all value labels.
    int top;
};
inline constexpr int kValueLeft = 9120;
inline constexpr int kValueWidth = 615;
inline constexpr int kValueHeight = 255;
// Written by the game, right-aligned in the balance colours.
inline constexpr Value kValueLabels[] = {
    {id::StakePerDraw, 2160},  {id::Years, 2640},         {id::Weeks, 3000},
    {id::classLabel(0), 3480}, {id::classLabel(1), 3840}, {id::classLabel(2), 4200},
    {id::classLabel(3), 4560}, {id::classLabel(4), 4920}, {id::classLabel(5), 5280},
};

struct Amount {
    Id id;
    int top;
};
inline constexpr int kAmountLeft = 9120;
inline constexpr int kAmountWidth = 1815;
inline constexpr int kAmountHeight = 375;
inline constexpr Font kAmountFont{12, {.bold = true}};
// Each amount shares its top with one "DM" label; the box ends at 9120 + 1815 = 10935, just left
// of the unit at 11040.
inline constexpr Amount kAmounts[] = {
    {id::DrawWinnings, 6000},
    {id::TotalWinnings, 6720},
    {id::TotalStake, 7440},
    {id::ProfitOrLoss, 8160},
};

// Where the three panels lie.
inline constexpr TwipsBox kMiddlePanel{3840, 1440, 4935, 7215};  // ticket and settings panel
// Reaches 240 + 11535 = 11775 across and 240 + 8535 = 8775 down, over the draw frames and every
// region line; it stands on the window itself, not on the layer.
inline constexpr TwipsBox kStatisticsPanel{240, 240, 11535, 8535};

// The start-up timer's interval, and the interval RunTimer falls back to whenever it stops.
inline constexpr int kTimerIntervalMs = 1;

}  // namespace ks::ui::layout::main_window
