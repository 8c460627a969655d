#pragma once

#include "ui/main/place.h"

// The ticket panel Frame2 (twips, from the panel's top-left corner).
namespace ks::ui::layout::ticket_panel {

// txtlotto(k): tip row k div 6 + 1, position k mod 6 + 1.
inline constexpr Grid kCells{600, 0, 615, 420, 720, 600, 6};
inline constexpr Font kCellFont{14.25, {}, kDrawFace};

// The label of tip row r is Label43(12 - r); the first one is taller.
inline constexpr Grid kRowLabels{120, 0, 375, 375, 0, 600, 1};
inline constexpr int kFirstRowLabelHeight = 495;
inline constexpr Font kRowLabelFont{18, {.bold = true}};

// The line under tip row r lies kRowStep * (r - 1) below this one.
inline constexpr Line kFirstRowLine{120, 480, 4800, 480, 3, ColorRole::WindowFrame};
inline constexpr int kRowStep = 600;

}  // namespace ks::ui::layout::ticket_panel
