#pragma once

#include <QRect>

namespace ks::ui {

// Every place and size in the program is designed in twips; one logical pixel is 15 twips.
inline constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

inline QRect twipsRect(int left, int top, int width, int height) {
    return {px(left), px(top), px(width), px(height)};
}

}  // namespace ks::ui
