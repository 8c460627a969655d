#pragma once

#include "engine/prize_class_words.h"
#include "ui/main/place.h"

// The settings panel Frame1 (twips, from the panel's top-left corner). Labels show the window
// text colour on the panel's light yellow.
namespace ks::ui::layout::settings_panel {

inline constexpr Font kFieldFont{9.75};

inline constexpr Label kLabels[] = {
    {"Label37", "Einstellungen", {1560, 120, 1815, 375}, {12, {.bold = true}}, Qt::AlignHCenter},
    {"Label18", "Einsatz pro Spiel", {1920, 840, 1815, 255}, kFieldFont},
    {"Label21",
     "Gewinn bei:",
     {480, 1440, 3975, 375},
     {9.75, {.bold = true, .underline = true}},
     Qt::AlignHCenter},
    {"Label10", wordsOf(0).afterBei, {1920, 2160, 1815, 255}, kFieldFont},
    {"Label11", wordsOf(1).afterBei, {1920, 2760, 2535, 255}, kFieldFont},
    {"Label12", wordsOf(2).afterBei, {1920, 3360, 1815, 255}, kFieldFont},
    {"Label13", wordsOf(3).afterBei, {1920, 3960, 1815, 255}, kFieldFont},
    {"Label14", wordsOf(4).afterBei, {1920, 4560, 2535, 255}, kFieldFont},
    {"Label15", wordsOf(5).afterBei, {1920, 5160, 1575, 255}, kFieldFont},
};

// The title names the panel; the labels beside the fields name them.
inline constexpr CaptionOf kCaptions[] = {
    {"Label37", id::SettingsPanel}, {"Label18", id::StakePerGame},  {"Label10", id::quotaField(0)},
    {"Label11", id::quotaField(1)}, {"Label12", id::quotaField(2)}, {"Label13", id::quotaField(3)},
    {"Label14", id::quotaField(4)}, {"Label15", id::quotaField(5)},
};

// The stake per game and the six quotas: editable, right-aligned.
struct Field {
    Id id;
    int top;
};
inline constexpr int kFieldLeft = 600;
inline constexpr int kFieldWidth = 1215;
inline constexpr int kFieldHeight = 315;
inline constexpr Field kFields[] = {
    {id::StakePerGame, 840},   {id::quotaField(0), 2160}, {id::quotaField(1), 2760},
    {id::quotaField(2), 3360}, {id::quotaField(3), 3960}, {id::quotaField(4), 4560},
    {id::quotaField(5), 5160},
};

inline constexpr Button kClose{id::CloseSettings,
                               "Alles klar",
                               {1320, 5880, 2175, 495},
                               {9.75, {.bold = true}},
                               ColorRole::CloseButtonFace};

// Three nested rectangles, open at the top where the title stands.
inline constexpr OpenTopFrame kDecoration[] = {
    {120, 120, 4800, 7080, 1320, 3600, 3, ColorRole::WindowText},
    {240, 240, 4680, 6960, 1320, 3600, 3, ColorRole::PanelBorderMiddle},
    {360, 360, 4560, 6840, 1320, 3600, 3, ColorRole::PanelBorderInner},
};

}  // namespace ks::ui::layout::settings_panel
