#pragma once
// The colours and type sizes every screen shares, so the screens look like one app.
#include "platform/look.h"

namespace artwork::palette {

inline constexpr plat::Color kBackground{0.95, 0.96, 0.98, 1};
inline constexpr plat::Color kPanel{1, 1, 1, 1};
inline constexpr plat::Color kPanelBorder{0.80, 0.83, 0.88, 1};
inline constexpr plat::Color kPrimary{0.13, 0.42, 0.73, 1};   // buttons
inline constexpr plat::Color kPrimaryInk{1, 1, 1, 1};
inline constexpr plat::Color kAccent{0.95, 0.61, 0.07, 1};    // highlights, chosen
inline constexpr plat::Color kRight{0.18, 0.62, 0.32, 1};
inline constexpr plat::Color kWrong{0.80, 0.20, 0.20, 1};
inline constexpr plat::Color kInk{0.12, 0.14, 0.18, 1};
inline constexpr plat::Color kMutedInk{0.40, 0.44, 0.50, 1};
inline constexpr plat::Color kScrim{0, 0, 0, 0.45};           // behind dialogs

inline constexpr double kTitle = 34;
inline constexpr double kBody = 24;
inline constexpr double kSmall = 18;

} // namespace artwork::palette
