#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ui/common/twips.h"

// The help texts of the manual window, kept apart from the widgets so that their wording and
// their places can be checked without building the window.
namespace ks::guide {

using ui::TwipsBox;

// All six pages share one box; their labels must stay inside it.
inline constexpr TwipsBox kPageBox{0, 0, 11295, 6855};
// Every page draws its heading here, 9.75 pt bold underlined.
inline constexpr TwipsBox kHeadingBox{360, 120, 4695, 255};
inline constexpr double kHeadingPoints = 9.75;
// "Seite n / 6", centred, 9.75 pt bold.
inline constexpr TwipsBox kPageLabelBox{5040, 6360, 1095, 255};
inline constexpr double kPageLabelPoints = 9.75;
inline constexpr int kPageCount = 6;

struct TextLabel {
    int left, top, width, height;  // twips, relative to the page box
    std::string_view text;         // UTF-8
    bool bold = false;
    bool centred = false;
    double points = 9.75;  // font "MS Sans Serif"
    bool italic = false;
};

struct Page {
    std::string_view heading;
    std::vector<TextLabel> labels;  // everything on the page except heading and page label
};

// Pages 1..6 at index 0..5.
const std::array<Page, kPageCount>& pages();

// "Seite 1 / 6" .. "Seite 6 / 6".
std::string pageLabel(int page);

// The program's maker, named on the splash window and on the last page.
inline constexpr std::string_view kMaker = "Projekt Kugelsturm";
// "Version 1.0": the one way the program's version is written.
const std::string& versionLine();

// The two labels beside the title picture, 12 pt centred, each in a 1575 x 375 box: the maker,
// shortened to what the box holds at 12 pt (the title picture beside it spells the name out),
// and the year.
inline constexpr std::string_view kMakerShort = "Projekt KS";
inline constexpr std::string_view kYear = "1998";
inline constexpr double kTopLinePoints = 12.0;
inline constexpr int kTopLineWidth = 1575;
inline constexpr int kTopLineHeight = 375;

}  // namespace ks::guide
