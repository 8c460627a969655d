#pragma once

#include <array>
#include <cstddef>

namespace ks::ui::pictures {

// Resource paths of the program's pictures (src/resources, compiled in under :/pictures).

inline constexpr const char* kSplashTitle = ":/pictures/splash_title.svg";
inline constexpr const char* kQuitPicture = ":/pictures/quit.svg";
inline constexpr const char* kGuideTitle = ":/pictures/manual_title.svg";
inline constexpr const char* kIcon = ":/pictures/icon.svg";

// Win notices by prize class, least to most: 3, 3 + Zusatzzahl, 4, 5, 5 + Zusatzzahl, 6.
inline constexpr std::array<const char*, 6> kNotices = {
    ":/pictures/notice_3.svg", ":/pictures/notice_3z.svg", ":/pictures/notice_4.svg",
    ":/pictures/notice_5.svg", ":/pictures/notice_5z.svg", ":/pictures/notice_6.svg",
};

// The notice for prize class 0 (Drei Richtige) to 5 (Sechs Richtige); nullptr outside, so a
// bad index shows no picture instead of the wrong one.
constexpr const char* noticePicture(int prizeClass) {
    if (prizeClass < 0 || prizeClass >= static_cast<int>(kNotices.size())) return nullptr;
    return kNotices[static_cast<std::size_t>(prizeClass)];
}

}  // namespace ks::ui::pictures
