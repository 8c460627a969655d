#pragma once

#include <QRect>
#include <array>

#include "game/color_role.h"
#include "game/control_id.h"
#include "ui/common/fonts.h"
#include "ui/common/twips.h"

// The vocabulary of the layout tables: places in twips, fonts and colours as plain data.
namespace ks::ui::layout {

// A text in one of the design's faces.
struct Font {
    double points = 8.25;
    FontStyle style = {};
    const char* face = kSansFace;
};

inline constexpr Font kDefaultFont{};

inline QFont qfont(const Font& f) {
    return designFont(f.face, f.points, f.style);
}

// A regular grid of equal controls, numbered row by row from 0.
struct Grid {
    int left, top, width, height;
    int stepX, stepY;
    int columns;

    constexpr TwipsBox at(int index) const {
        return {left + stepX * (index % columns), top + stepY * (index / columns), width, height};
    }
};

// A straight line from (x1, y1) to (x2, y2) in twips, `thickness` pixels wide; lines run either
// across or down.
struct Line {
    int x1, y1, x2, y2;
    int thickness;
    ColorRole colour;
};

// The pixels a line covers: centred on it, with square ends so that the corners of a frame close.
inline QRect pixels(const Line& l) {
    const int half = l.thickness / 2;
    return {px(l.x1) - half, px(l.y1) - half, px(l.x2) - px(l.x1) + l.thickness,
            px(l.y2) - px(l.y1) + l.thickness};
}

// A rectangle of lines whose top edge leaves a gap for a title.
struct OpenTopFrame {
    int left, top, right, bottom;
    int gapFrom, gapTo;
    int thickness;
    ColorRole colour;

    constexpr std::array<Line, 5> lines() const {
        return {{{left, top, gapFrom, top, thickness, colour},
                 {gapTo, top, right, top, thickness, colour},
                 {left, bottom, right, bottom, thickness, colour},
                 {left, top, left, bottom, thickness, colour},
                 {right, top, right, bottom, thickness, colour}}};
    }
};

// A label that no game rule ever writes.
struct Label {
    const char* name;
    const char* caption;  // UTF-8
    TwipsBox box;
    Font font = kDefaultFont;
    Qt::Alignment align = Qt::AlignLeft;
};

// A command button.
struct Button {
    Id id;
    const char* caption;
    TwipsBox box;
    Font font;
    ColorRole face;
};

// A caption that names a control beside or above it, for screen readers.
struct CaptionOf {
    const char* caption;  // object name of the caption
    Id control;
};

// An option button or a check box.
struct Choice {
    Id id;
    const char* caption;
    TwipsBox box;
};

}  // namespace ks::ui::layout
