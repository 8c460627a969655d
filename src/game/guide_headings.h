#pragma once

#include <array>
#include <string_view>

#include "engine/sizes.h"

namespace ks::guide {

// The heading of each page of the manual, pages 1..6 at index 0..5: drawn on the page and said
// when the page is turned to.
inline constexpr std::array<std::string_view, kGuidePages> kHeadings{
    "Allgemein:",
    "Tastatur:",
    "Vorbereitungen:",
    "Manueller Spielmodus:",
    "Automatischer Spielmodus:",
    "Über Kugelsturm:",
};

}  // namespace ks::guide
