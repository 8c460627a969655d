#pragma once

#include <QRect>

namespace ks::ui {

// Every place and size in the program is designed in twips; one logical pixel is 15 twips.
inline constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

// A place and size in twips, from the top-left corner of the screen, window, panel or page that
// holds it.
struct TwipsBox {
    int left, top, width, height;
};

inline QRect pixels(const TwipsBox& box) {
    return {px(box.left), px(box.top), px(box.width), px(box.height)};
}

}  // namespace ks::ui
