#pragma once
// Where the countdown stands on an exam screen (root coordinates) and the looks
// of its parts. The clock has three looks, one frame each on its face, digits
// and bar: plenty of time, the last five minutes, and from the warning on.
#include "platform/item.h"

namespace artwork::countdown {

inline constexpr plat::Rect kPlace{850, 20, 300, 60};
// Inside the clock.
inline constexpr plat::Rect kFace{0, 0, kPlace.w, kPlace.h};
inline constexpr plat::Rect kDigits{0, 0, kPlace.w, 42};
inline constexpr plat::Rect kBar{0, 46, kPlace.w, 10};

inline constexpr int kCalmLook = 1;
inline constexpr int kSoonLook = 2;  // from 05:00
inline constexpr int kShortLook = 3; // from the warning at 03:01 until the screen is left
inline constexpr int kLooks = 3;

inline constexpr const char* kPanelLook = "countdown_panel";
inline constexpr const char* kFaceLook = "countdown_face";
inline constexpr const char* kDigitsLook = "countdown_text";
inline constexpr const char* kTrackLook = "countdown_track";
inline constexpr const char* kBarLook = "countdown_bar";

} // namespace artwork::countdown
