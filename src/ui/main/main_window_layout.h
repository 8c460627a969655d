#pragma once

#include "ui/main/place.h"

// Where everything lies directly on the main window, and how it looks (twips, from the window's
// top-left corner).
namespace ks::ui::layout::main_window {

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
    const char* name;
    const char* title;
    int left;
    ColorRole colour;
};
inline constexpr DrawFrame kDrawFrames[] = {
    {"Frame12", "Erste Zahl", 240, ColorRole::Yellow},
    {"Frame13", "Zweite Zahl", 1800, ColorRole::Yellow},
    {"Frame14", "Dritte Zahl", 3360, ColorRole::Yellow},
    {"Frame15", "Vierte Zahl", 4920, ColorRole::Yellow},
    {"Frame16", "Fünfte Zahl", 6480, ColorRole::Yellow},
    {"Frame17", "Sechste Zahl", 8040, ColorRole::Yellow},
    {"Frame18", "Zusatzzahl", 10560, ColorRole::Magenta},
};
inline constexpr int kDrawFrameTop = 240;
inline constexpr int kDrawFrameWidth = 1215;
inline constexpr int kDrawFrameHeight = 975;
inline constexpr TwipsBox kDrawBoxInFrame{120, 240, 975, 615};
inline constexpr Font kDrawBoxFont{21.75, {}, kDrawFace};

// Keys 1 to 49, seven a row.
inline constexpr Grid kKeypad{360, 1560, 375, 375, 480, 480, 7};
inline constexpr Font kKeyFont{9.75, {.bold = true}};
inline constexpr Font kKeyTwoFont{8.25, {.bold = true}};  // the "2" alone is smaller
inline constexpr ColorRole kKeyFace = ColorRole::LightYellow;

inline constexpr Font kRunFont{13.5, {.bold = true}};
inline constexpr Font kCloseFont{9.75, {.bold = true}};
inline constexpr Button kButtons[] = {
    {id::Command57, "Anleitung", {360, 4920, 1575, 375}, kDefaultFont, ColorRole::LightYellow},
    {id::Command58, "Einstellungen", {2040, 4920, 1575, 375}, kDefaultFont, ColorRole::LightYellow},
    {id::Command56,
     "Letzte Zahl löschen",
     {360, 5400, 1575, 375},
     kDefaultFont,
     ColorRole::LightYellow},
    {id::Command51,
     "Alle Zahlen löschen",
     {2040, 5400, 1575, 375},
     kDefaultFont,
     ColorRole::LightYellow},
    {id::Command60,
     "Ziehungsstatistik",
     {360, 5880, 1575, 375},
     kDefaultFont,
     ColorRole::LightYellow},
    {id::Command62,
     "Statistik löschen",
     {2040, 5880, 1575, 375},
     kDefaultFont,
     ColorRole::LightYellow},
    {id::Command52, "Bilanz löschen", {360, 6360, 1575, 375}, kDefaultFont, ColorRole::LightYellow},
    {id::Command54, "Beenden", {2040, 6360, 1575, 375}, kDefaultFont, ColorRole::LightYellow},
    {id::Command50, "Start", {360, 8040, 855, 615}, kRunFont, ColorRole::LightYellow},
    {id::Command55, "Ziehen", {1320, 8040, 1335, 615}, kRunFont, ColorRole::LightYellow},
    {id::Command53, "Stop", {2760, 8040, 855, 615}, kRunFont, ColorRole::LightYellow},
    // Closes the statistics panel; lies over it.
    {id::Command61, "Alles klar", {4920, 7560, 2175, 495}, kCloseFont, ColorRole::Cyan},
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
inline constexpr Choice kOptions[] = {
    {id::Option1, "Manuell", {480, 7200, 855, 195}},
    {id::Option2, "Auto", {480, 7560, 855, 195}},
};
inline constexpr Choice kChecks[] = {
    {id::check(1), "3 ", {1680, 7200, 495, 255}},  {id::check(2), "3+Z", {2400, 7200, 735, 255}},
    {id::check(3), "4 ", {3120, 7200, 495, 255}},  {id::check(4), "5 ", {1680, 7560, 495, 255}},
    {id::check(5), "5+Z", {2400, 7560, 735, 255}}, {id::check(6), "6", {3120, 7560, 495, 255}},
};
inline constexpr Font kCheckFont{9.75, {.bold = true}};

// Balance area: cyan texts on the window's background.
inline constexpr Font kValueFont{9.75, {.bold = true}};
inline constexpr Font kBesideFont{9.75};
inline constexpr Font kHeadingFont{8.25, {.bold = true}};
inline constexpr Font kUnitFont{13.5};
inline constexpr Label kBalanceLabels[] = {
    {"Label40",
     "Bilanz",
     {9000, 1560, 2655, 375},
     {18, {.bold = true, .italic = true}},
     Qt::AlignHCenter},
    {"Label9", "DM Einsatz / Woche", {9840, 2160, 1815, 255}, kBesideFont},
    {"Label31", "Jahre", {9840, 2640, 615, 255}, kBesideFont},
    {"Label1", "Wochen", {9840, 3000, 855, 255}, kBesideFont},
    {"Label2(0)", "mal 3 Richtige", {9840, 3480, 1365, 255}, kBesideFont},
    {"Label3", "mal 3 Richtige + Zz", {9840, 3840, 1695, 255}, kBesideFont},
    {"Label4", "mal 4 Richtige", {9840, 4200, 1335, 255}, kBesideFont},
    {"Label5", "mal 5 Richtige", {9840, 4560, 1335, 255}, kBesideFont},
    {"Label6", "mal 5 Richtige + Zz", {9840, 4920, 1695, 255}, kBesideFont},
    {"Label7", "mal 6 Richtige", {9840, 5280, 1335, 255}, kBesideFont},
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
    {"Label9", id::Label23},          {"Label31", id::Label33},      {"Label1", id::Label22},
    {"Label2(0)", id::classLabel(0)}, {"Label3", id::classLabel(1)}, {"Label4", id::classLabel(2)},
    {"Label5", id::classLabel(3)},    {"Label6", id::classLabel(4)}, {"Label7", id::classLabel(5)},
    {"Label30", id::Text8},           {"Label17", id::Text25},       {"Label16", id::Text24},
    {"Label8", id::Text22},
};
inline constexpr const char* kUnitLabels[] = {"Label19", "Label34", "Label36", "Label35"};

// The values the game writes: small right-aligned labels and larger amount boxes.
struct Value {
    Id id;
    int top;
};
inline constexpr int kValueLeft = 9120;
inline constexpr int kValueWidth = 615;
inline constexpr int kValueHeight = 255;
inline constexpr Value kValueLabels[] = {
    {id::Label23, 2160},       {id::Label33, 2640},       {id::Label22, 3000},
    {id::classLabel(0), 3480}, {id::classLabel(1), 3840}, {id::classLabel(2), 4200},
    {id::classLabel(3), 4560}, {id::classLabel(4), 4920}, {id::classLabel(5), 5280},
};

struct Amount {
    Id id;
    int top;
    bool editable;
};
inline constexpr int kAmountLeft = 9120;
inline constexpr int kAmountWidth = 1815;
inline constexpr int kAmountHeight = 375;
inline constexpr Font kAmountFont{12, {.bold = true}};
inline constexpr Amount kAmounts[] = {
    {id::Text8, 6000, true},
    {id::Text25, 6720, false},
    {id::Text24, 7440, false},
    {id::Text22, 8160, false},
};

// Where the three panels lie.
inline constexpr TwipsBox kMiddlePanel{3840, 1440, 4935, 7215};  // ticket and settings panel
inline constexpr TwipsBox kStatisticsPanel{240, 240, 11535, 8535};

inline constexpr int kTimerIntervalMs = 1;

}  // namespace ks::ui::layout::main_window
