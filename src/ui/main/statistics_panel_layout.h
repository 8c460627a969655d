#pragma once

#include "ui/main/place.h"

// The statistics panel Frame3 (twips, from the panel's top-left corner). Labels show the window
// text colour on the panel's light yellow.
namespace ks::ui::layout::statistics_panel {

inline constexpr Label kLabels[] = {
    {"Label20",
     "Ziehungsstatistik",
     {4560, 120, 2415, 375},
     {12, {.bold = true}},
     Qt::AlignHCenter},
    {"Label47",
     "Folgende Zahlen wurden bisher so oft gezogen.",
     {960, 720, 9615, 375},
     {12},
     Qt::AlignHCenter},
};

// The title names the panel.
inline constexpr CaptionOf kCaptions[] = {{"Label20", id::StatisticsPanel}};

// The box of number n is box n - 1 of the grid.
inline constexpr Grid kBoxes{960, 1440, 975, 495, 1440, 840, 7};
inline constexpr Font kBoxFont{18};

// Over each row of boxes, one label with the row's seven numbers.
inline constexpr const char* kRowCaptionNames[] = {"Label38", "Label39", "Label41", "Label42",
                                                   "Label44", "Label45", "Label46"};
inline constexpr Grid kRowCaptions{960, 1200, 9615, 255, 0, 840, 1};
inline constexpr Font kRowCaptionFont{9.75, {.bold = true}};

inline constexpr OpenTopFrame kDecoration[] = {
    {120, 120, 11400, 8400, 4320, 7200, 3, ColorRole::WindowText},
    {240, 240, 11280, 8280, 4320, 7200, 3, ColorRole::PanelBorderMiddle},
    {360, 360, 11160, 8160, 4320, 7200, 3, ColorRole::PanelBorderInner},
};

}  // namespace ks::ui::layout::statistics_panel
