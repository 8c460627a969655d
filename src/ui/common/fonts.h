#pragma once

#include <QFont>

namespace ks::ui {

// The design names three classic faces; installFontSubstitutes() maps them to fonts that a
// Debian desktop has (Liberation), so the design names can be used everywhere.
inline constexpr const char* kSansFace = "MS Sans Serif";
inline constexpr const char* kDrawFace = "Nimrod";
inline constexpr const char* kTitleFace = "Baskerville";

void installFontSubstitutes();

struct FontStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// A font of the design: face name and size in points (8.25, 9.75, ...).
QFont designFont(const char* face, double points, FontStyle style = {});

}  // namespace ks::ui
